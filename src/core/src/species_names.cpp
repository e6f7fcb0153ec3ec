/*
 * Serves species names in each language from one shared text, and finds a species' number from its
 * English name. A SpeciesNames entry holds its number, from which name() works out where its text
 * lies.
 */
#include "tavrin/species_names.h"

#include <string>
#include <unordered_map>

#include "species_name_text.h"
#include "tavrin/name_match.h"

namespace tavrin {
namespace {

constexpr auto kSpecies = [] {
    std::array<SpeciesNames, kSpeciesCount> species{};
    for (int dexNumber = 1; dexNumber <= kSpeciesCount; ++dexNumber) {
        species[static_cast<std::size_t>(dexNumber - 1)].dexNumber = dexNumber;
    }
    return species;
}();

}  // namespace

std::span<const SpeciesNames, kSpeciesCount> speciesNames() {
    return kSpecies;
}

std::string_view SpeciesNames::name(NameLanguage language) const {
    const std::size_t index =
        static_cast<std::size_t>(dexNumber - 1) * kNameLanguageCount + static_cast<std::size_t>(language);
    // Names have no terminator to rely on: each ends where the next begins, which is why the table
    // has one extra entry.
    const std::size_t start = kSpeciesNameStarts[index];
    return {kSpeciesNameText + start, kSpeciesNameStarts[index + 1] - start};
}

std::array<std::string_view, kNameLanguageCount> SpeciesNames::names() const {
    std::array<std::string_view, kNameLanguageCount> all;
    for (std::size_t language = 0; language < kNameLanguageCount; ++language) {
        all[language] = name(static_cast<NameLanguage>(language));
    }
    return all;
}

int dexNumberOf(std::string_view listName) {
    // Built on the first call and kept. Both sides are folded, so case, accents and punctuation do
    // not matter; 0 means unknown, as numbers start at 1.
    static const std::unordered_map<std::string, int> kByFoldedName = [] {
        std::unordered_map<std::string, int> byName;
        for (const SpeciesNames& species : speciesNames()) {
            byName.emplace(foldName(species.name(NameLanguage::English)).text, species.dexNumber);
        }
        return byName;
    }();
    const auto found = kByFoldedName.find(foldName(listName).text);
    return found == kByFoldedName.end() ? 0 : found->second;
}

}  // namespace tavrin
