/*
 * Checks how species names and typed text are reduced to a common form and then compared. foldName
 * yields the folded text and the positions where words start in it; matchRank takes a folded name
 * and the folded text of what was typed, and says whether the match is at the start, at a later
 * word, elsewhere or missing. Both sides must be folded first, or case and punctuation would
 * prevent a match.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

struct FoldCase {
    const char* name;
    std::string_view text;
    std::string_view folded;
};

class Fold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Fold, ComparesWhatAPlayerMeans) {
    EXPECT_EQ(foldName(GetParam().text).text, GetParam().folded);
}

// Accents are dropped from Latin letters, but voiced kana keep their mark, so ガ does not become カ.
// In the malformed row, \xff cannot occur in UTF-8, \xc3 lacks its second byte and \xe3\x81 its
// third; these bytes go, while the "l" after \xc3 stays.
INSTANTIATE_TEST_SUITE_P(
    Texts, Fold,
    ::testing::Values(
        FoldCase{"case", "BULBIZARRE", "bulbizarre"}, FoldCase{"stop_and_space", "Mr. Mime", "mrmime"},
        FoldCase{"hyphen", "Ho-Oh", "hooh"}, FoldCase{"ascii_apostrophe", "Farfetch'd", "farfetchd"},
        FoldCase{"curly_apostrophe", "Farfetch’d", "farfetchd"}, FoldCase{"female_sign", "Nidoran♀", "nidoranf"},
        FoldCase{"male_sign", "Nidoran♂", "nidoranm"}, FoldCase{"hyphen_letter_as_sign", "Nidoran-F", "nidoranf"},
        FoldCase{"latin_accents", "Évoli Salamèche Têtarte", "evolisalamechetetarte"},
        FoldCase{"ligature", "Nœunœuf", "noeunoeuf"}, FoldCase{"sharp_s", "Straße", "strasse"},
        FoldCase{"combining_accent", "E\u0301voli", "evoli"},
        FoldCase{"hiragana_as_katakana", "ふしぎだね", "フシギダネ"},
        FoldCase{"voiced_kana_stay", "ガラガラ", "ガラガラ"},
        FoldCase{"voiced_hiragana_stay_voiced", "がらがら", "ガラガラ"},
        FoldCase{"long_vowel_mark_is_a_letter", "スターミー", "スターミー"},
        FoldCase{"katakana_middle_dot", "ミスター・マイム", "ミスターマイム"},
        FoldCase{"full_width_digit", "ポリゴン２", "ポリゴン2"}, FoldCase{"full_width_latin", "ＢＵＬＢＡ", "bulba"},
        FoldCase{"ideographic_space", "妙蛙　种子", "妙蛙种子"}, FoldCase{"hangul_unchanged", "이상해씨", "이상해씨"},
        FoldCase{"digits_stay", "3D龙II", "3d龙ii"}, FoldCase{"only_punctuation", " -'. ", ""},
        FoldCase{"malformed_utf8_dropped", "bu\xff\xc3lba\xe3\x81", "bulba"}),
    RowName{});

// Positions count in the folded text, not the original: "Mr. Mime" folds to "mrmime", where the
// second word starts at 2. A gender sign starts a word of its own, a digit does not, and leading,
// doubled or trailing spaces add no extra start.
TEST(Fold, WordsStartAfterSpacesPunctuationAndGenderSigns) {
    EXPECT_EQ(foldName("Mr. Mime").wordStarts, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(foldName("Ho-oh").wordStarts, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(foldName("Nidoran♀").wordStarts, (std::vector<std::size_t>{0, 7}));
    EXPECT_EQ(foldName(" Ho  Oh ").wordStarts, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(foldName("Porygon2").wordStarts, (std::vector<std::size_t>{0}));
}

struct RankCase {
    const char* name;
    std::string_view species;
    std::string_view typed;
    std::optional<MatchRank> rank;
};

class Rank : public ::testing::TestWithParam<RankCase> {};

TEST_P(Rank, SaysWhereTheNameHoldsTheText) {
    EXPECT_EQ(matchRank(foldName(GetParam().species), foldName(GetParam().typed).text), GetParam().rank);
}

// "rmi" is found at position 1 of "mrmime"; that is no word start, so it ranks as Contains
// although it reaches into the second word. "mim" sits at 2, a word start, and ranks as
// WordPrefix.
INSTANTIATE_TEST_SUITE_P(Names, Rank,
                         ::testing::Values(RankCase{"start", "Mr. Mime", "mr", MatchRank::Prefix},
                                           RankCase{"whole_name", "Mr. Mime", "mr mime", MatchRank::Prefix},
                                           RankCase{"second_word", "Mr. Mime", "mim", MatchRank::WordPrefix},
                                           RankCase{"second_word_after_hyphen", "Ho-oh", "oh", MatchRank::WordPrefix},
                                           RankCase{"across_the_words", "Mr. Mime", "rmi", MatchRank::Contains},
                                           RankCase{"inside", "Pikachu", "kac", MatchRank::Contains},
                                           RankCase{"missing", "Pikachu", "pikachuu", std::nullopt},
                                           RankCase{"unvoiced_is_not_voiced", "ガラガラ", "カラ", std::nullopt}),
                         RowName{});

}  // namespace
}  // namespace tavrin
