#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tavrin/species_names.h"

namespace tavrin::ui {

/**
 * A species list as the window shows it: its names, and for each shown row the row of the core's list it stands
 * for, and back. In English the two orders are the same.
 */
class ShownSpeciesList {
  public:
    const QStringList& names() const { return m_names; }
    int coreRow(int shownRow) const {
        return m_coreRows.empty() ? shownRow : m_coreRows[static_cast<std::size_t>(shownRow)];
    }
    int shownRow(int coreRow) const {
        return m_shownRows.empty() ? coreRow : m_shownRows[static_cast<std::size_t>(coreRow)];
    }

  private:
    friend class SpeciesNaming;

    QStringList m_names;           // by shown row
    std::vector<int> m_coreRows;   // by shown row; empty where the orders are the same
    std::vector<int> m_shownRows;  // by core row; empty where the orders are the same
};

/**
 * How the window names species in the interface's language: by the names that language's games use, from the
 * names data set, and sorted as the language sorts. English shows the core's lists as they are; Italian, whose
 * games use the English names, the data set's English names.
 *
 *     SpeciesNaming("de").name("Bulbasaur")  // "Bisasam"
 */
class SpeciesNaming {
  public:
    explicit SpeciesNaming(const QString& interfaceLanguage);

    /** The data set's language that the lists show, or nothing where they show the core's own spellings. */
    std::optional<NameLanguage> nameLanguage() const { return m_names; }

    /** The species named `coreName` in the core's lists, as the window shows it. */
    QString name(std::string_view coreName) const;

    /** A list of the core, `coreNames` in its row order, as the window shows it. */
    ShownSpeciesList list(std::span<const std::string_view> coreNames);

  private:
    void sortShown(ShownSpeciesList& shown);

    QString m_language;
    std::optional<NameLanguage> m_names;
    std::optional<QCollator> m_collator;  // made when a list is first sorted, so that English never makes one
};

}  // namespace tavrin::ui
