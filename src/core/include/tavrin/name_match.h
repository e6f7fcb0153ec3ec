#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/**
 * A name, or a typed text, as matching compares it: lower case; Latin letters without their accents ("É" is "e",
 * "œ" is "oe"); hiragana as katakana; full-width Latin letters and digits as ASCII; ♀ and ♂ as "f" and "m"; and no
 * spaces or punctuation. Accents of other scripts stay, so the voiced kana "ガ" is not "カ".
 * `foldName("Mr. Mime")` is {"mrmime", {0, 2}}.
 */
struct FoldedName {
    std::string text;                     // UTF-8
    std::vector<std::size_t> wordStarts;  // the offsets in `text` where the name's words begin, 0 first
};

FoldedName foldName(std::string_view utf8);

/** How a typed text matches a name, best first: the name starts with it, a word of the name does, or it holds it. */
enum class MatchRank { Prefix, WordPrefix, Contains };

/** How the non-empty folded text `typed` matches `name`, or nothing when the name does not hold it. */
std::optional<MatchRank> matchRank(const FoldedName& name, std::string_view typed);

}  // namespace tavrin
