#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

const NumberFormat kUs;

// ---- filling a pattern

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> figures;
    const char* text;
};

class Filled : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filled, PutsEachFigureInOnce) {
    EXPECT_EQ(filled(GetParam().pattern, GetParam().figures), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Filled,
    ::testing::Values(FillCase{"figure_in_the_middle", "in %1 hours.", {"30.64"}, "in 30.64 hours."},
                      FillCase{"figures_in_another_order", "%2 / %1", {"a", "b"}, "b / a"},
                      FillCase{"a_figure_twice", "%1 (%1)", {"5"}, "5 (5)"},
                      FillCase{"placeholders_in_a_figure_stay", "%1 hours.", {"5%1%2"}, "5%1%2 hours."},
                      FillCase{"a_figure_holding_the_next_placeholder", "%1 then %2", {"%2", "x"}, "%2 then x"},
                      FillCase{"no_figure_for_the_placeholder", "%1 and %2", {"a"}, "a and %2"},
                      FillCase{"other_percent_signs_stay", "100% %0 %a %", {"x"}, "100% %0 %a %"},
                      FillCase{"percent_before_a_placeholder", "%%1", {"x"}, "%x"},
                      FillCase{"an_empty_pattern", "", {"x"}, ""}),
    RowName{});

// ---- the phrases and messages a translator sees

TEST(Phrases, EachHasAContextAndASource) {
    for (int p = 0; p <= static_cast<int>(kLastPhrase); ++p) {
        const Pattern pattern = patternOf(static_cast<Phrase>(p));
        ASSERT_NE(pattern.source, nullptr);
        EXPECT_STRNE(pattern.context, "") << pattern.source;
        EXPECT_STRNE(pattern.source, "");
    }
}

// A message's comment tells the translator when it shows.
TEST(Messages, EachHasAContextASourceAndAComment) {
    for (int m = 0; m <= static_cast<int>(kLastMessage); ++m) {
        const Pattern pattern = patternOf(static_cast<Message>(m));
        ASSERT_NE(pattern.source, nullptr);
        EXPECT_STRNE(pattern.context, "") << pattern.source;
        EXPECT_STRNE(pattern.source, "");
        ASSERT_NE(pattern.comment, nullptr) << pattern.source;
        EXPECT_STRNE(pattern.comment, "") << pattern.source;
    }
}

// ---- the count that picks a plural form

struct CountCase {
    const char* name;
    const char* figure;
    const NumberFormat* format;
    int count;
};

class PluralCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PluralCount, FollowsTheFigureAsWritten) {
    EXPECT_EQ(pluralCount(GetParam().figure, *GetParam().format), GetParam().count);
}

const NumberFormat kGerman{",", ".", {3}, true};

INSTANTIATE_TEST_SUITE_P(
    Figures, PluralCount,
    ::testing::Values(CountCase{"one", "1", &kUs, 1}, CountCase{"one_with_blanks_as_typed", " 1 ", &kUs, 1},
                      CountCase{"one_with_a_sign", "+1", &kUs, 1}, CountCase{"one_with_decimals", "1.00", &kUs, 0},
                      CountCase{"one_in_exponent_form", "1e0", &kUs, 0},
                      CountCase{"a_fraction_above_one", "1.5", &kUs, 0},
                      CountCase{"a_fraction_in_german", "1,5", &kGerman, 0},
                      CountCase{"one_with_decimals_in_german", "1,00", &kGerman, 0}, CountCase{"zero", "0", &kUs, 0},
                      CountCase{"a_tenth", "0.1", &kUs, 0}, CountCase{"minus_one", "-1", &kUs, 0},
                      CountCase{"just_below_two", "1.99", &kUs, 0}, CountCase{"two", "2", &kUs, 2},
                      CountCase{"two_with_decimals", "2.00", &kUs, 2}, CountCase{"minus_five", "-5", &kUs, 2},
                      CountCase{"grouped", "2,450.98", &kUs, 2},
                      CountCase{"grouped_in_german", "2.450,98", &kGerman, 2}, CountCase{"unreadable", "abc", &kUs, 2}),
    RowName{});

// ---- what the calculations return: the phrase and its figures, which the window translates

TEST(Phrases, UpdatesNameTheirPhraseAndFigures) {
    using Figures = std::vector<std::string>;
    const CalcOutcome hours = calculateByHours("0.1", GameVersion::FireRedLeafGreen, kUs);
    EXPECT_EQ(hours.updates, (std::vector<TextUpdate>{{Control::Label1, Phrase::ExpGained, Figures{"408"}},
                                                      {Control::Label4, Phrase::HoursRun, Figures{"0.1"}}}));

    const CalcOutcome level = calculateByLevel("1", "50", "125000", GameVersion::FireRedLeafGreen, kUs);
    EXPECT_EQ(level.updates, (std::vector<TextUpdate>{{Control::Label11, Phrase::LevelReached, Figures{"50"}},
                                                      {Control::Label8, Phrase::HoursToLevel, Figures{"30.64"}}}));

    const CalcOutcome hatching = calculateHatching("Abra", "5120", GameVersion::FireRedLeafGreen, kUs);
    EXPECT_EQ(hatching.updates, (std::vector<TextUpdate>{{Control::Label20, Phrase::SpeciesTakes, Figures{"Abra"}},
                                                         {Control::Label21, Phrase::EggSteps, Figures{"5120"}},
                                                         {Control::Label24, Phrase::HoursToHatch, Figures{"1.25"}}}));
}

// A decimal separator "%" puts what reads as a placeholder into a typed figure, which is echoed as typed.
TEST(Phrases, ATypedFigureIsEchoedAsTyped) {
    NumberFormat percent;
    percent.decimalSeparator = "%";
    percent.groupSeparator = "'";
    const CalcOutcome hours = calculateByHours("0%2", GameVersion::FireRedLeafGreen, percent);
    ASSERT_EQ(hours.updates.size(), 2u);
    EXPECT_EQ(hours.updates[1].figures, std::vector<std::string>{"0%2"});
    EXPECT_EQ(inEnglish(hours.updates[1]), "0%2 hours.");
}

}  // namespace
}  // namespace tavrin
