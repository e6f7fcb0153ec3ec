/*
 * Finds species from part of a name in any of the data set's languages and tells which panel rows
 * they stand in. The constructor does the slow work once: it folds every spelling of each species
 * and notes its rows. find() then folds the typed text the same way, keeps the best spelling per
 * species, sorts, and gives one match per row.
 */
#include "tavrin/species_search.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <tuple>
#include <utility>

#include "tavrin/experience_tables.h"
#include "tavrin/species_data.h"
#include "tavrin/species_names.h"

namespace tavrin {
namespace {

// Misspellings that an earlier hatch list had, by the species' list name: a player who learnt them still finds it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kEarlierSpellings = {
    {{"Poochynea", "Poochyena"}, {"Rhyorn", "Rhyhorn"}}};

// The outer index becomes the list number of a pick: category k is list k - 1, and the hatch panel
// has the single list 0.
std::vector<std::vector<std::string_view>> listsOf(SpeciesPanel panel) {
    std::vector<std::vector<std::string_view>> lists;
    if (panel == SpeciesPanel::ByLevel) {
        for (int k = 1; k <= kCategoryCount; ++k) {
            const auto names = categorySpecies(k);
            lists.emplace_back(names.begin(), names.end());
        }
    } else {
        auto& names = lists.emplace_back();
        for (const HatchRow& row : hatchTable()) {
            names.push_back(row.name);
        }
    }
    return lists;
}

// Each species' name as the category lists write it, by Pokedex number - 1. They hold every species; the data set's
// English name would stand in for one they lacked.
const std::array<std::string_view, kSpeciesCount>& listNames() {
    static const std::array<std::string_view, kSpeciesCount> kNames = [] {
        std::array<std::string_view, kSpeciesCount> names;
        for (const SpeciesNames& species : speciesNames()) {
            names[static_cast<std::size_t>(species.dexNumber - 1)] = species.name(NameLanguage::English);
        }
        for (const auto& list : listsOf(SpeciesPanel::ByLevel)) {
            for (const std::string_view name : list) {
                // A name that dexNumberOf does not know is passed over, and that species keeps its
                // English name.
                if (const int dexNumber = dexNumberOf(name); dexNumber > 0) {
                    names[static_cast<std::size_t>(dexNumber - 1)] = name;
                }
            }
        }
        return names;
    }();
    return kNames;
}

}  // namespace

SpeciesSearch::SpeciesSearch(SpeciesPanel panel, std::optional<NameLanguage> shownNames)
    : SpeciesSearch(listsOf(panel), shownNames) {}

// Lists that show another language's names keep the core's spellings as names a player may type, shown beside.
SpeciesSearch::SpeciesSearch(const std::vector<std::vector<std::string_view>>& lists,
                             std::optional<NameLanguage> shownNames) {
    m_species.reserve(kSpeciesCount);
    for (const SpeciesNames& names : speciesNames()) {
        Species& species = m_species.emplace_back();
        species.dexNumber = names.dexNumber;
        const std::string_view coreName = listNames()[static_cast<std::size_t>(names.dexNumber - 1)];
        species.listName = shownNames ? names.name(*shownNames) : coreName;
        // Empty when the core's name is the one shown, so that a match on it has nothing to show
        // beside it.
        const std::string_view asTyped = species.listName == coreName ? std::string_view() : coreName;
        // The order of these calls matters: addSpelling keeps the first of several names that fold
        // alike, so the list's own name must come before the others.
        addSpelling(species, species.listName, {});
        addSpelling(species, coreName, asTyped);
        for (const auto& [earlier, listName] : kEarlierSpellings) {
            if (listName == coreName) {
                addSpelling(species, earlier, asTyped);
            }
        }
        for (const std::string_view name : names.names()) {
            addSpelling(species, name, name);
        }
    }
    for (std::size_t list = 0; list < lists.size(); ++list) {
        for (std::size_t row = 0; row < lists[list].size(); ++row) {
            const int dexNumber = dexNumberOf(lists[list][row]);
            assert(dexNumber > 0);
            if (dexNumber > 0) {
                // The index works because speciesNames() runs in number order from 1. A species in
                // several rows collects an entry for each.
                m_species[static_cast<std::size_t>(dexNumber - 1)].entries.push_back(
                    {static_cast<int>(list), static_cast<int>(row)});
            }
        }
    }
}

// A name that folds like one the species has already matches as that one, which reads as the lists' where it can.
void SpeciesSearch::addSpelling(Species& species, std::string_view name, std::string_view typedName) {
    FoldedName folded = foldName(name);
    const bool known = std::any_of(species.spellings.begin(), species.spellings.end(),
                                   [&](const Spelling& spelling) { return spelling.folded.text == folded.text; });
    // A name that folds to nothing is left out, since there would be no text to match.
    if (!known && !folded.text.empty()) {
        species.spellings.push_back({std::move(folded), typedName});
    }
}

std::vector<SpeciesMatch> SpeciesSearch::find(std::string_view typed) const {
    const std::string text = foldName(typed).text;
    // Without this, input of only spaces or punctuation would match every species as a prefix.
    if (text.empty()) {
        return {};
    }
    // Within a rank, the lists' spellings come before the other languages' names.
    struct Found {
        MatchRank rank;
        bool otherLanguage;
        const Spelling* spelling;
        const Species* species;

        // Smaller is better, which relies on MatchRank's values running from best to worst. The
        // species number comes last and settles ties, so the order of results is fixed.
        auto key() const { return std::tie(rank, otherLanguage, spelling->folded.text, species->dexNumber); }
    };
    std::vector<Found> found;
    found.reserve(m_species.size());
    for (const Species& species : m_species) {
        std::optional<Found> best;
        for (const Spelling& spelling : species.spellings) {
            if (const std::optional<MatchRank> rank = matchRank(spelling.folded, text)) {
                const Found match{*rank, !spelling.typedName.empty(), &spelling, &species};
                // One result per species, however many of its names match: "poochyn" finds
                // Poochyena through the earlier spelling only, while "pooch" fits both and the
                // smaller key wins.
                if (!best || match.key() < best->key()) {
                    best = match;
                }
            }
        }
        if (best) {
            found.push_back(*best);
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.key() < b.key(); });

    std::vector<SpeciesMatch> matches;
    matches.reserve(found.size());
    for (const Found& match : found) {
        const Species& species = *match.species;
        const SpeciesMatch entry{species.dexNumber, species.listName, match.spelling->typedName, std::nullopt,
                                 species.entries.size() > 1};
        // A species without a row in this panel is still reported, once and with no pick, so the
        // caller can say it exists but is not listed.
        if (species.entries.empty()) {
            matches.push_back(entry);
        }
        // Two rows give two matches that differ only in their pick, both flagged as standing in
        // more than one.
        for (const ListRow& row : species.entries) {
            matches.push_back(entry);
            matches.back().pick = row;
        }
    }
    return matches;
}

}  // namespace tavrin
