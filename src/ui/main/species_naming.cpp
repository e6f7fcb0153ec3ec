#include "ui/main/species_naming.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace tavrin::ui {
namespace {

// The names each language's games use; English, and a language without games of its own, keep the core's.
std::optional<NameLanguage> namesOf(const QString& language) {
    static const QHash<QString, NameLanguage> kNames{{QStringLiteral("de"), NameLanguage::German},
                                                     {QStringLiteral("es"), NameLanguage::Spanish},
                                                     {QStringLiteral("fr"), NameLanguage::French},
                                                     {QStringLiteral("it"), NameLanguage::English},
                                                     {QStringLiteral("ja"), NameLanguage::Japanese}};
    const auto found = kNames.constFind(language);
    return found == kNames.constEnd() ? std::nullopt : std::optional(*found);
}

}  // namespace

SpeciesNaming::SpeciesNaming(const QString& interfaceLanguage)
    : m_language(interfaceLanguage), m_names(namesOf(interfaceLanguage)) {}

QString SpeciesNaming::name(std::string_view coreName) const {
    const int dexNumber = m_names ? dexNumberOf(coreName) : 0;
    if (dexNumber == 0) {
        return QString::fromUtf8(coreName);
    }
    return QString::fromUtf8(speciesNames()[static_cast<std::size_t>(dexNumber - 1)].name(*m_names));
}

ShownSpeciesList SpeciesNaming::list(std::span<const std::string_view> coreNames) {
    ShownSpeciesList shown;
    shown.m_names.reserve(static_cast<qsizetype>(coreNames.size()));
    for (const std::string_view coreName : coreNames) {
        shown.m_names.append(name(coreName));
    }
    if (!m_names) {
        return shown;  // in the core's order, which needs no mapping
    }
    shown.m_coreRows.resize(coreNames.size());
    std::iota(shown.m_coreRows.begin(), shown.m_coreRows.end(), 0);
    sortShown(shown);
    shown.m_shownRows.resize(coreNames.size());
    for (std::size_t row = 0; row < shown.m_coreRows.size(); ++row) {
        shown.m_shownRows[static_cast<std::size_t>(shown.m_coreRows[row])] = static_cast<int>(row);
    }
    return shown;
}

// Stable, for names that the language sorts alike.
void SpeciesNaming::sortShown(ShownSpeciesList& shown) {
    if (!m_collator) {
        m_collator.emplace(QLocale(m_language));
    }
    const QStringList coreOrder = shown.m_names;
    std::ranges::stable_sort(shown.m_coreRows,
                             [&](int a, int b) { return m_collator->compare(coreOrder[a], coreOrder[b]) < 0; });
    for (std::size_t row = 0; row < shown.m_coreRows.size(); ++row) {
        shown.m_names[static_cast<qsizetype>(row)] = coreOrder[shown.m_coreRows[row]];
    }
}

}  // namespace tavrin::ui
