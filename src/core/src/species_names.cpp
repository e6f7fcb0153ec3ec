#include "tavrin/species_names.h"

#include <string>
#include <unordered_map>

#include "tavrin/name_match.h"

namespace tavrin {

int dexNumberOf(std::string_view listName) {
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
