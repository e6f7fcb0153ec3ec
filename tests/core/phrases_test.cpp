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

std::vector<Pattern> everyPattern() {
    std::vector<Pattern> patterns;
    for (int p = 0; p <= static_cast<int>(kLastPhrase); ++p) {
        patterns.push_back(patternOf(static_cast<Phrase>(p)));
    }
    for (int m = 0; m <= static_cast<int>(kLastMessage); ++m) {
        patterns.push_back(patternOf(static_cast<Message>(m)));
    }
    return patterns;
}

TEST(Phrases, EachHasAContextASourceAndATranslatorsComment) {
    for (const Pattern& pattern : everyPattern()) {
        ASSERT_NE(pattern.source, nullptr);
        EXPECT_STRNE(pattern.context, "") << pattern.source;
        EXPECT_STRNE(pattern.source, "");
        EXPECT_STRNE(pattern.comment, "") << pattern.source;
    }
}

// Each label's comment quotes the whole result it is a part of, with the figures of an example.
TEST(Phrases, EachLabelsCommentQuotesItsWholeResult) {
    constexpr std::string_view kQuote = "The labels read: ";
    for (int p = 0; p <= static_cast<int>(kLastPhrase); ++p) {
        const Pattern pattern = patternOf(static_cast<Phrase>(p));
        const std::string_view comment = pattern.comment;
        const std::size_t quote = comment.find(kQuote);
        ASSERT_NE(quote, std::string_view::npos) << pattern.source;
        const std::string_view sentence = comment.substr(quote + kQuote.size());
        const std::string_view source = pattern.source;
        const std::size_t figure = source.find("%1");
        for (const std::string_view words :
             {source.substr(0, figure), figure == source.npos ? "" : source.substr(figure + 2)}) {
            EXPECT_NE(sentence.find(words), std::string_view::npos) << pattern.source;
        }
    }
}

// ---- what the calculations return: the English text made from the phrase and its figures

TEST(Phrases, UpdatesNameTheirPhraseAndFigures) {
    const CalcOutcome hours = calculateByHours("0.1", GameVersion::FireRedLeafGreen, kUs);
    ASSERT_EQ(hours.updates.size(), 3u);
    EXPECT_EQ(hours.updates[0].phrase, std::nullopt);  // the minutes, a number that no label shows
    EXPECT_EQ(hours.updates[1].phrase, Phrase::ExpGained);
    EXPECT_EQ(hours.updates[1].figures, std::vector<std::string>{"408"});
    EXPECT_EQ(hours.updates[2].phrase, Phrase::HoursRun);
    EXPECT_EQ(hours.updates[2].figures, std::vector<std::string>{"0.1"});

    const CalcOutcome level = calculateByLevel("1", "50", "125000", GameVersion::FireRedLeafGreen, kUs);
    ASSERT_EQ(level.updates.size(), 2u);
    EXPECT_EQ(level.updates[0].phrase, Phrase::LevelReached);
    EXPECT_EQ(level.updates[0].figures, std::vector<std::string>{"50"});
    EXPECT_EQ(level.updates[1].phrase, Phrase::HoursToLevel);
    EXPECT_EQ(level.updates[1].figures, std::vector<std::string>{"30.64"});

    const CalcOutcome hatching = calculateHatching("Abra", "5120", GameVersion::FireRedLeafGreen, kUs);
    ASSERT_EQ(hatching.updates.size(), 3u);
    EXPECT_EQ(hatching.updates[0].phrase, Phrase::SpeciesTakes);
    EXPECT_EQ(hatching.updates[0].figures, std::vector<std::string>{"Abra"});
    EXPECT_EQ(hatching.updates[1].phrase, Phrase::EggSteps);
    EXPECT_EQ(hatching.updates[1].figures, std::vector<std::string>{"5120"});
    EXPECT_EQ(hatching.updates[2].phrase, Phrase::HoursToHatch);
    EXPECT_EQ(hatching.updates[2].figures, std::vector<std::string>{"1.25"});
    for (const CalcOutcome* outcome : {&hours, &level, &hatching}) {
        for (const TextUpdate& update : outcome->updates) {
            if (update.phrase) {
                EXPECT_EQ(update.text, filled(patternOf(*update.phrase).source, update.figures));
            }
        }
    }
}

// A decimal separator "%" puts what reads as a placeholder into a typed figure, which is echoed as typed.
TEST(Phrases, ATypedFigureIsEchoedAsTyped) {
    NumberFormat percent;
    percent.decimalSeparator = "%";
    percent.groupSeparator = "'";
    const CalcOutcome hours = calculateByHours("0%2", GameVersion::FireRedLeafGreen, percent);
    ASSERT_EQ(hours.updates.size(), 3u);
    EXPECT_EQ(hours.updates[2].text, "0%2 hours.");
    EXPECT_EQ(hours.updates[2].figures, std::vector<std::string>{"0%2"});
}

struct MessageCase {
    const char* name;
    CalcOutcome outcome;
    Message message;
};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, NameTheirMessageAndGiveItsEnglish) {
    const CalcOutcome& outcome = GetParam().outcome;
    EXPECT_EQ(outcome.messageId, GetParam().message);
    EXPECT_EQ(outcome.message, patternOf(GetParam().message).source);
}

constexpr GameVersion kFrLg = GameVersion::FireRedLeafGreen;

INSTANTIATE_TEST_SUITE_P(
    Rejections, Messages,
    ::testing::Values(
        MessageCase{"hours_not_a_number", calculateByHours("abc", kFrLg, kUs), Message::HoursNotANumber},
        MessageCase{"too_many_hours", calculateByHours("403", kFrLg, kUs), Message::TooManyHours},
        MessageCase{"too_few_hours", calculateByHours("-1e306", kFrLg, kUs), Message::TooFewHours},
        MessageCase{"level_not_a_number", calculateByLevel("1", "abc", "8", kFrLg, kUs), Message::LevelNotANumber},
        MessageCase{"level_too_high", calculateByLevel("1", "150", "8", kFrLg, kUs), Message::LevelTooHigh},
        MessageCase{"exp_not_a_number", calculateByLevel("abc", "50", "8", kFrLg, kUs), Message::ExpNotANumber},
        MessageCase{"exp_too_low", calculateByLevel("0", "50", "8", kFrLg, kUs), Message::ExpTooLow},
        MessageCase{"level_too_low", calculateByLevel("1", "1", "8", kFrLg, kUs), Message::LevelTooLow},
        MessageCase{"exp_out_of_range", calculateByLevel("1", "50", "abc", kFrLg, kUs), Message::ExpOutOfRange},
        MessageCase{"too_many_exp", calculateByLevel("125001", "50", "125000", kFrLg, kUs), Message::TooManyExp},
        MessageCase{"steps_not_a_number", calculateHatching("Abra", "abc", kFrLg, kUs), Message::StepsNotANumber}),
    RowName{});

}  // namespace
}  // namespace tavrin
