#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tavrin {

/** The languages whose species names the finder matches, in the data file's column order. */
enum class NameLanguage { English, French, German, Spanish, Japanese, Korean, SimplifiedChinese, TraditionalChinese };
inline constexpr std::size_t kNameLanguageCount = 8;

/** The species of the games, by national Pokedex number 1 to 386. */
inline constexpr int kSpeciesCount = 386;

/** One species' names, each as the names data set writes it, in UTF-8. */
struct SpeciesNames {
    int dexNumber;

    std::string_view name(NameLanguage language) const;
    std::array<std::string_view, kNameLanguageCount> names() const;  // by NameLanguage
};

/** Species 1 to 386 in Pokedex order: `speciesNames()[28].name(NameLanguage::English)` is "Nidoran♀". */
std::span<const SpeciesNames, kSpeciesCount> speciesNames();

/**
 * The Pokedex number of a species named as the lists write it, or 0 when the name is no species'. The English names
 * are compared folded (see `foldName`), so "Nidoran-F" is "Nidoran♀" and "Ho-oh" is "Ho-Oh".
 */
int dexNumberOf(std::string_view listName);

}  // namespace tavrin
