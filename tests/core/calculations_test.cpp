#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level_100_totals.h"
#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

using testing::kLevel100Digits;

constexpr GameVersion kFrLg = GameVersion::FireRedLeafGreen;
constexpr GameVersion kRuSa = GameVersion::RubySapphire;

const NumberFormat kUs;
const NumberFormat kGerman{",", ".", {3}, true};

// Each update as the control and the text it gets in English.
using Shown = std::vector<std::pair<Control, std::string>>;

Shown shown(const CalcOutcome& outcome) {
    Shown texts;
    for (const TextUpdate& update : outcome.updates) {
        texts.emplace_back(update.control, inEnglish(update));
    }
    return texts;
}

// ---- by hours

struct HoursCase {
    const char* name;
    const char* hours;
    GameVersion version;
    const NumberFormat* format;
    const char* experience;
};

class ByHours : public ::testing::TestWithParam<HoursCase> {};

TEST_P(ByHours, WritesTheExperienceAndTheHoursAsTyped) {
    const HoursCase& c = GetParam();
    const CalcOutcome outcome = calculateByHours(c.hours, c.version, *c.format);
    EXPECT_EQ(shown(outcome),
              (Shown{{Control::Label1, c.experience}, {Control::Label4, std::string(c.hours) + " hours."}}));
    EXPECT_EQ(outcome.message, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, ByHours,
    ::testing::Values(HoursCase{"tenth_of_an_hour_gives_6_whole_minutes", "0.1", kFrLg, &kUs, "408"},
                      HoursCase{"fifth_of_an_hour", "0.2", kFrLg, &kUs, "816"},
                      HoursCase{"ruby_sapphire_rate_per_minute", "0.05", kRuSa, &kUs, "792"},
                      HoursCase{"exponent_is_echoed_as_typed", "5e-2", kFrLg, &kUs, "204"},
                      HoursCase{"zero_hours", "0", kFrLg, &kUs, "0"},
                      HoursCase{"negative_hours_are_calculated", "-0.1", kFrLg, &kUs, "-408"},
                      HoursCase{"402_is_accepted", "402", kFrLg, &kUs, "1640160"},
                      HoursCase{"402_is_accepted_in_ruby_sapphire", "402", kRuSa, &kUs, "6367680"},
                      HoursCase{"leading_blank_stays_in_the_echo", " 0.1", kFrLg, &kUs, "408"},
                      HoursCase{"regional_decimal_separator", "0,001", kFrLg, &kGerman, "4,08"},
                      // The product of the unrounded minutes would end in ...473.
                      HoursCase{"experience_comes_from_the_minutes_as_written", "299.0905794479", kRuSa, &kUs,
                                "4737594.77845474"},
                      HoursCase{"far_below_zero_in_exponent_form", "-1e300", kFrLg, &kUs, "-4.08E+303"}),
    RowName{});

struct RejectCase {
    const char* name;
    const char* text;
    Message message;
};

class ByHoursRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ByHoursRejects, WithAMessageAndNoUpdate) {
    for (const GameVersion version : {kFrLg, kRuSa}) {
        const CalcOutcome outcome = calculateByHours(GetParam().text, version, kUs);
        EXPECT_EQ(shown(outcome), Shown{});
        EXPECT_EQ(outcome.message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hours, ByHoursRejects,
    ::testing::Values(
        RejectCase{"just_above_402", "402.5", Message::TooManyHours}, RejectCase{"403", "403", Message::TooManyHours},
        RejectCase{"grouped_thousand", "1,000", Message::TooManyHours},
        RejectCase{"empty_text", "", Message::HoursNotANumber}, RejectCase{"letters", "abc", Message::HoursNotANumber},
        RejectCase{"beyond_the_double_range", "1e400", Message::HoursNotANumber},
        RejectCase{"minutes_beyond_the_double_range", "-3e307", Message::TooFewHours},
        RejectCase{"minutes_text_rounds_beyond_the_double_range", "-2.996155224770526e306", Message::TooFewHours},
        RejectCase{"experience_beyond_the_double_range", "-1e306", Message::TooFewHours}),
    RowName{});

// ---- by level

struct LevelCase {
    const char* name;
    const char* currentExp;
    const char* desiredLevel;
    const char* requiredExp;
    GameVersion version;
    const char* hours;  // Label8
};

class ByLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ByLevel, EchoesTheLevelAndWritesTheHours) {
    const LevelCase& c = GetParam();
    const CalcOutcome outcome = calculateByLevel(c.currentExp, c.desiredLevel, c.requiredExp, c.version, kUs);
    EXPECT_EQ(shown(outcome), (Shown{{Control::Label11, c.desiredLevel}, {Control::Label8, c.hours}}));
    EXPECT_EQ(outcome.message, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Level, ByLevel,
    ::testing::Values(LevelCase{"level_50", "1", "50", "125000", kFrLg, "in 30.64 hours."},
                      LevelCase{"level_50_ruby_sapphire", "1", "50", "125000", kRuSa, "in 7.89 hours."},
                      LevelCase{"level_100_is_accepted", "1", "100", kLevel100Digits[5], kFrLg, "in 401.96 hours."},
                      LevelCase{"trailing_zero_stays", "1", "100", kLevel100Digits[5], kRuSa, "in 103.50 hours."},
                      LevelCase{"no_points_missing_gives_zero_hours", "125000", "50", "125000", kFrLg,
                                "in 0.00 hours."},
                      LevelCase{"exact_half_rounds_away_from_zero", "124490", "50", "125000", kFrLg, "in 0.13 hours."},
                      LevelCase{"hours_in_exponent_form", "124999.99", "50", "125000", kFrLg, "in 0.00 hours."},
                      LevelCase{"fraction_above_1_is_accepted", "1", "1.01", "15", kFrLg, "in 0.00 hours."},
                      LevelCase{"leading_blank_is_echoed", "1", " 50", "125000", kFrLg, "in 30.64 hours."},
                      LevelCase{"exponent_is_echoed", "1", "5e1", "125000", kFrLg, "in 30.64 hours."},
                      LevelCase{"hours_are_grouped", "1", "100", "10000001", kFrLg, "in 2,450.98 hours."}),
    RowName{});

TEST(ByLevel, EachCategoryReadsItsOwnValueBox) {
    RequiredExp state = initExperienceTables();
    updateRequiredExp(state, "50", kUs);  // 125000, 100000, 125000, 117360, 156250, 142500
    const std::array<const char*, kCategoryCount> hours = {"in 30.64 hours.", "in 24.51 hours.", "in 30.64 hours.",
                                                           "in 28.76 hours.", "in 38.30 hours.", "in 34.93 hours."};
    for (int category = 1; category <= kCategoryCount; ++category) {
        const CalcOutcome outcome = calculateByLevel(category, "1", "50", state, kFrLg, kUs);
        EXPECT_EQ(shown(outcome), (Shown{{Control::Label11, "50"}, {Control::Label8, hours[category - 1]}}))
            << "category " << category;
    }
}

TEST(ByLevel, ReadsAndWritesTheUsersFormat) {
    const CalcOutcome outcome = calculateByLevel("1", "50,0", "125.000", kFrLg, kGerman);
    EXPECT_EQ(shown(outcome), (Shown{{Control::Label11, "50,0"}, {Control::Label8, "in 30,64 hours."}}));
}

TEST(ByLevel, StartUpValueBoxesGiveTheHoursStillMissing) {
    // Category 1 needs 15 points at level 2, so 5 points are 10 short, not too many.
    const RequiredExp state = initExperienceTables();
    const CalcOutcome outcome = calculateByLevel(1, "5", "2", state, kFrLg, kUs);
    EXPECT_EQ(shown(outcome), (Shown{{Control::Label11, "2"}, {Control::Label8, "in 0.00 hours."}}));
    EXPECT_EQ(outcome.message, std::nullopt);
}

struct LevelRejectCase {
    const char* name;
    const char* currentExp;
    const char* desiredLevel;
    const char* requiredExp;
    Message message;
    bool echoesLevel;  // only too many points still update Label11
};

class ByLevelRejects : public ::testing::TestWithParam<LevelRejectCase> {};

TEST_P(ByLevelRejects, WithItsMessage) {
    const LevelRejectCase& c = GetParam();
    const CalcOutcome outcome = calculateByLevel(c.currentExp, c.desiredLevel, c.requiredExp, kFrLg, kUs);
    EXPECT_EQ(shown(outcome), (c.echoesLevel ? Shown{{Control::Label11, c.desiredLevel}} : Shown{}));
    EXPECT_EQ(outcome.message, c.message);
}

constexpr Message kTooHigh = Message::LevelTooHigh;
constexpr Message kTooLow = Message::LevelTooLow;
constexpr Message kLevelNaN = Message::LevelNotANumber;
constexpr Message kExpTooLow = Message::ExpTooLow;
constexpr Message kExpNaN = Message::ExpNotANumber;
constexpr Message kOutOfRange = Message::ExpOutOfRange;
constexpr Message kTooMany = Message::TooManyExp;

INSTANTIATE_TEST_SUITE_P(
    Level, ByLevelRejects,
    ::testing::Values(
        LevelRejectCase{"level_just_above_100", "1", "100.5", kLevel100Digits[2], kTooHigh, false},
        LevelRejectCase{"level_1", "1", "1", "8", kTooLow, false},
        LevelRejectCase{"negative_level", "1", "-5", "8", kTooLow, false},
        LevelRejectCase{"zero_points", "0", "50", "125000", kExpTooLow, false},
        LevelRejectCase{"negative_points", "-5", "50", "125000", kExpTooLow, false},
        LevelRejectCase{"one_point_too_many", "125001", "50", "125000", kTooMany, true},
        LevelRejectCase{"hundredth_of_a_point_too_many", "125000.01", "50", "125000", kTooMany, true},
        LevelRejectCase{"level_not_a_number", "1", "abc", "125000", kLevelNaN, false},
        LevelRejectCase{"empty_level", "1", "", "125000", kLevelNaN, false},
        LevelRejectCase{"points_not_a_number", "abc", "50", "125000", kExpNaN, false},
        LevelRejectCase{"empty_points", "", "50", "125000", kExpNaN, false},
        LevelRejectCase{"required_not_a_number", "1", "50", "abc", kOutOfRange, false},
        LevelRejectCase{"points_missing_beyond_the_double_range", "1.7e308", "50", "-1.7e308", kOutOfRange, false},
        // The first failing check decides, in the order level high, points, level low, too many.
        LevelRejectCase{"level_too_high_before_zero_points", "0", "150", "125000", kTooHigh, false},
        LevelRejectCase{"level_too_high_before_points_not_a_number", "abc", "150", "abc", kTooHigh, false},
        LevelRejectCase{"level_not_a_number_before_zero_points", "0", "abc", "abc", kLevelNaN, false},
        LevelRejectCase{"zero_points_before_level_too_low", "0", "1", "8", kExpTooLow, false},
        LevelRejectCase{"points_not_a_number_before_level_too_low", "abc", "1", "8", kExpNaN, false},
        LevelRejectCase{"level_too_low_before_required_not_a_number", "1", "1", "abc", kTooLow, false}),
    RowName{});

// ---- hatching

struct HatchCase {
    const char* name;
    const char* steps;
    const char* fireRedHours;
    const char* rubyHours;
};

class Hatching : public ::testing::TestWithParam<HatchCase> {};

TEST_P(Hatching, WritesTheHoursForEachVersion) {
    const HatchCase& c = GetParam();
    for (const auto& [version, hours] : {std::pair{kFrLg, c.fireRedHours}, std::pair{kRuSa, c.rubyHours}}) {
        const CalcOutcome outcome = calculateHatching("Abra", c.steps, version, kUs);
        ASSERT_EQ(outcome.updates.size(), 3u);
        EXPECT_EQ(shown(outcome)[2], (std::pair<Control, std::string>{Control::Label24, hours}));
        EXPECT_EQ(outcome.message, std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, Hatching,
                         ::testing::Values(HatchCase{"steps_1280", "1280", "0.31 hours.", "0.08 hours."},
                                           HatchCase{"steps_2560", "2560", "0.63 hours.", "0.16 hours."},
                                           HatchCase{"steps_3840", "3840", "0.94 hours.", "0.24 hours."},
                                           HatchCase{"steps_5120", "5120", "1.25 hours.", "0.32 hours."},
                                           HatchCase{"steps_6400_trailing_zero_stays", "6400", "1.57 hours.",
                                                     "0.40 hours."},
                                           HatchCase{"steps_7680", "7680", "1.88 hours.", "0.48 hours."},
                                           HatchCase{"steps_8960", "8960", "2.20 hours.", "0.57 hours."},
                                           HatchCase{"steps_10240", "10240", "2.51 hours.", "0.65 hours."}),
                         RowName{});

TEST(Hatching, EchoesTheSpeciesAndItsSteps) {
    const CalcOutcome outcome = calculateHatching("Abra", "5120", kFrLg, kUs);
    EXPECT_EQ(
        shown(outcome),
        (Shown{{Control::Label20, "Abra takes"}, {Control::Label21, "5120 steps"}, {Control::Label24, "1.25 hours."}}));
    EXPECT_EQ(outcome.message, std::nullopt);
}

TEST(Hatching, RejectsStepsThatAreNotANumber) {
    for (const char* steps : {"", "abc", "1e400"}) {
        const CalcOutcome outcome = calculateHatching("Abra", steps, kFrLg, kUs);
        EXPECT_EQ(shown(outcome), Shown{}) << steps;
        EXPECT_EQ(outcome.message, Message::StepsNotANumber) << steps;
    }
}

}  // namespace
}  // namespace tavrin
