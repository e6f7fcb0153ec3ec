// Input, from the back: the panel; the rest is what the player typed, any bytes at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tavrin/experience_tables.h"
#include "tavrin/name_match.h"
#include "tavrin/species_data.h"
#include "tavrin/species_names.h"
#include "tavrin/species_search.h"

namespace {

using tavrin::fuzzing::check;

void checkFolded(const tavrin::FoldedName& folded) {
    check(tavrin::foldName(folded.text).text == folded.text, "folding a folded text changed it");
    check(folded.text.empty() == folded.wordStarts.empty(), "a folded text without words, or words without text");
    for (std::size_t i = 0; i < folded.wordStarts.size(); ++i) {
        const std::size_t start = folded.wordStarts[i];
        check(start < folded.text.size() && (i == 0 ? start == 0 : start > folded.wordStarts[i - 1]),
              "word starts out of order or past the text");
        check((static_cast<std::uint8_t>(folded.text[start]) & 0xC0) != 0x80, "a word starts inside a character");
    }
}

// The name of `pick`'s entry in the lists of `panel`, or empty for a row that is none.
std::string_view entryName(tavrin::SpeciesPanel panel, const tavrin::ListRow& pick) {
    const auto row = static_cast<std::size_t>(pick.row);
    if (panel == tavrin::SpeciesPanel::Hatching) {
        return pick.list == 0 && pick.row >= 0 && row < tavrin::hatchTable().size() ? tavrin::hatchTable()[row].name
                                                                                    : std::string_view();
    }
    if (pick.list < 0 || pick.list >= tavrin::kCategoryCount || pick.row < 0) {
        return {};
    }
    const auto names = tavrin::categorySpecies(pick.list + 1);
    return row < names.size() ? names[row] : std::string_view();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavrin::SpeciesSearch kByLevel(tavrin::SpeciesPanel::ByLevel);
    static const tavrin::SpeciesSearch kHatching(tavrin::SpeciesPanel::Hatching);
    FuzzedDataProvider input(data, size);
    const auto panel = input.ConsumeBool() ? tavrin::SpeciesPanel::Hatching : tavrin::SpeciesPanel::ByLevel;
    const std::string typed = input.ConsumeRemainingBytesAsString();

    const tavrin::FoldedName folded = tavrin::foldName(typed);
    checkFolded(folded);
    const auto matches = (panel == tavrin::SpeciesPanel::Hatching ? kHatching : kByLevel).find(typed);
    check(!folded.text.empty() || matches.empty(), "a text without letters matched");
    for (const tavrin::SpeciesMatch& match : matches) {
        check(match.dexNumber >= 1 && match.dexNumber <= tavrin::kSpeciesCount && !match.listName.empty(),
              "a match is no species");
        if (match.pick) {
            const std::string_view name = entryName(panel, *match.pick);
            check(!name.empty(), "a match picks no entry of the panel's lists");
            check(tavrin::dexNumberOf(name) == match.dexNumber, "a match picks another species' entry");
        }
    }
    return 0;
}
