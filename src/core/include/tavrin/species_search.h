#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tavrin/name_match.h"
#include "tavrin/species_names.h"

namespace tavrin {

/** A panel whose lists a species is picked in: by level, the six category lists; hatching, the hatch list. */
enum class SpeciesPanel { ByLevel, Hatching };

/** A row of one of a panel's lists, both counted from 0: on the by-level panel, list k - 1 is category k's. */
struct ListRow {
    int list = 0;
    int row = 0;

    friend bool operator==(const ListRow&, const ListRow&) = default;
};

/** One entry that a search finds. */
struct SpeciesMatch {
    int dexNumber = 0;
    std::string_view listName;    // the species as the lists show it: "Bulbasaur", or "Bisasam" in German lists
    std::string_view typedName;   // its name in the language typed, where that reads otherwise: "Bisasam"; else empty
    std::optional<ListRow> pick;  // the entry that picking it chooses; nothing for a species in no list of the panel
    bool inSeveralLists = false;  // the species has an entry in another list of the panel too
};

/**
 * Finds species by what a player types: a name in any language of the names data set, or as the lists or an earlier
 * list spelled it, compared folded (see `foldName`) so that case, Latin accents, spaces and punctuation do not count
 * and typed hiragana finds the katakana names. `SpeciesSearch(SpeciesPanel::ByLevel).find("bisasam")` gives one
 * entry: Bulbasaur, typed "Bisasam", picking row 9 of list 3 (category 4's). Where the lists show the names of one
 * language of the data set, the entries name the species so: `SpeciesSearch(SpeciesPanel::ByLevel,
 * NameLanguage::German).find("bulbasaur")` gives Bisasam, typed "Bulbasaur", at the same row of the core's list.
 */
class SpeciesSearch {
  public:
    /**
     * Searches species 1 to 386 for the entries of `panel`'s lists as the core holds them, rows counted in the core's
     * order. The lists show each species as the core spells it, or by its name in `shownNames`.
     */
    explicit SpeciesSearch(SpeciesPanel panel, std::optional<NameLanguage> shownNames = std::nullopt);

    /**
     * Searches species 1 to 386 for the entries of `lists`: each list's names in row order, as the core's lists write
     * them, shown as those write them or by their names in `shownNames`.
     */
    explicit SpeciesSearch(const std::vector<std::vector<std::string_view>>& lists,
                           std::optional<NameLanguage> shownNames = std::nullopt);

    /**
     * The entries of the species that `typed` matches, best first: those with a name that starts with the text, then
     * those with a word that does, then those with a name that holds it; alike matches in the order of the names they
     * matched. A species in several lists gives one entry per list, in list order. A text without a letter or a digit
     * matches nothing.
     */
    std::vector<SpeciesMatch> find(std::string_view typed) const;

  private:
    struct Spelling {
        FoldedName folded;
        std::string_view typedName;  // empty for the lists' spelling and the earlier list's
    };
    struct Species {
        int dexNumber = 0;
        std::string_view listName;
        std::vector<Spelling> spellings;  // the shown name first, then each that folds otherwise
        std::vector<ListRow> entries;
    };

    void addSpelling(Species& species, std::string_view name, std::string_view typedName);

    std::vector<Species> m_species;  // by Pokedex number - 1
};

}  // namespace tavrin
