/*
 * Checks the experience tables of the six categories and the state that shows one level's entries
 * as text in six boxes. The tables are probed at chosen levels and then for strictly rising order.
 * The edit tests start from a fresh RequiredExp, pass typed text through updateRequiredExp, and
 * compare the selected index and the boxes with the tables or with literal text. Index 0 stands
 * for level 2 throughout, so an index is the level minus 2. The remaining tests compare the
 * written forms of the level 100 totals and read a level typed with a decimal comma.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "level_100_totals.h"
#include "row_name.h"
#include "tavrin/core.h"

namespace tavrin {
namespace {

using testing::kLevel100Captions;
using testing::kLevel100Digits;
using testing::kLevel100Totals;

struct EntryCase {
    const char* name;
    int category;
    int level;
    std::uint32_t experience;
};

class ExperienceEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ExperienceEntry, HoldsTheGamesValue) {
    const EntryCase& c = GetParam();
    // Level 50 is read at index 48. A level below 2 would give a negative number that the cast
    // wraps to a huge index, so rows must start at level 2.
    EXPECT_EQ(experienceTable(c.category)[static_cast<std::size_t>(c.level - 2)], c.experience);
}

// Each rule's boundaries, the first and last level of every table, and the entries once mistyped.
INSTANTIATE_TEST_SUITE_P(
    Tables, ExperienceEntry,
    ::testing::Values(EntryCase{"category_1_level_2", 1, 2, 15}, EntryCase{"category_2_level_2", 2, 2, 6},
                      EntryCase{"category_3_level_2", 3, 2, 8}, EntryCase{"category_4_level_2", 4, 2, 9},
                      EntryCase{"category_5_level_2", 5, 2, 10}, EntryCase{"category_6_level_2", 6, 2, 4},
                      EntryCase{"category_1_level_100", 1, 100, kLevel100Totals[0]},
                      EntryCase{"category_2_level_100", 2, 100, kLevel100Totals[1]},
                      EntryCase{"category_3_level_100", 3, 100, kLevel100Totals[2]},
                      EntryCase{"category_4_level_100", 4, 100, kLevel100Totals[3]},
                      EntryCase{"category_5_level_100", 5, 100, kLevel100Totals[4]},
                      EntryCase{"category_6_level_100", 6, 100, kLevel100Totals[5]},
                      EntryCase{"category_1_level_50_ends_the_first_rule", 1, 50, 125000},
                      EntryCase{"category_1_level_51_starts_the_second_rule", 1, 51, 131324},
                      EntryCase{"category_1_level_68_ends_the_second_rule", 1, 68, 257834},
                      EntryCase{"category_1_level_69_starts_the_third_rule", 1, 69, 267406},
                      EntryCase{"category_1_level_98_ends_the_third_rule", 1, 98, 583539},
                      EntryCase{"category_1_level_99_starts_the_last_rule", 1, 99, 591882},
                      EntryCase{"category_6_level_15_ends_the_first_rule", 6, 15, 1957},
                      EntryCase{"category_6_level_16_starts_the_second_rule", 6, 16, 2457},
                      EntryCase{"category_6_level_36_ends_the_second_rule", 6, 36, 46656},
                      EntryCase{"category_6_level_37_starts_the_last_rule", 6, 37, 50653},
                      EntryCase{"category_1_level_45_is_not_100273", 1, 45, 100237},
                      EntryCase{"category_1_level_72_is_not_296328", 1, 72, 296358},
                      EntryCase{"category_2_level_12_is_not_1328", 2, 12, 1382},
                      EntryCase{"category_3_level_51_is_not_131651", 3, 51, 132651},
                      EntryCase{"category_6_level_28_is_not_18438", 6, 28, 18439}),
    RowName{});

class ExperienceTable : public ::testing::TestWithParam<int> {};

TEST_P(ExperienceTable, StrictlyIncreases) {
    const auto table = experienceTable(GetParam());
    // Starts at 1 because each entry is compared with the one before it; equal neighbours fail
    // too.
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Entry i belongs to level i + 2, so a failure at i = 48 reports level 50, the higher of
        // the pair.
        EXPECT_LT(table[i - 1], table[i]) << "level " << i + 2;
    }
}

// Range leaves out its end, so the + 1 is what brings in the last category.
INSTANTIATE_TEST_SUITE_P(Tables, ExperienceTable, ::testing::Range(1, kCategoryCount + 1),
                         [](const auto& row) { return "category_" + std::to_string(row.param); });

using Boxes = std::array<std::string, kCategoryCount>;

TEST(RequiredExp, StartsWithTheLevel2Entries) {
    const RequiredExp state = initExperienceTables();
    EXPECT_EQ(state.currentIndex, 0);
    EXPECT_EQ(state.valueBoxes, (Boxes{"15", "6", "8", "9", "10", "4"}));
}

struct EditCase {
    const char* name;
    std::optional<const char*> before;  // an earlier edit, if any
    const char* desiredLevel;
    // The level shown after rounding and clamping, or the earlier level where the text is
    // rejected. It must lie from 2 to 100, since the test turns it into a table index.
    int expectedLevel;
};

class DesiredLevelEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(DesiredLevelEdit, SelectsTheLevelsEntries) {
    const EditCase& c = GetParam();
    const NumberFormat format;
    RequiredExp state = initExperienceTables();
    // Tests the optional, not the text, so an earlier edit with empty text would still be applied.
    if (c.before) {
        updateRequiredExp(state, *c.before, format);
    }
    updateRequiredExp(state, c.desiredLevel, format);

    const auto index = static_cast<std::size_t>(c.expectedLevel - 2);
    EXPECT_EQ(state.currentIndex, c.expectedLevel - 2);
    for (int k = 1; k <= kCategoryCount; ++k) {
        // Categories count from 1 and boxes from 0, hence k - 1. The expected text is taken from
        // the table itself, so this proves the right entry was picked, not that the entry is
        // correct.
        EXPECT_EQ(state.valueBoxes[static_cast<std::size_t>(k - 1)], std::to_string(experienceTable(k)[index]))
            << "category " << k;
    }
}

// "50.5" gives index 48.5, which goes to the even 48, level 50; "51.5" gives 49.5, which goes to
// 50, level 52. "32769" gives 32767, which fits 16 bits and is clamped to 98, while "32770" gives
// 32768 and changes nothing. The "1.2" row starts from level 50 because a fresh state already
// shows level 2 and could not tell clamping from a rejected edit.
INSTANTIATE_TEST_SUITE_P(Edits, DesiredLevelEdit,
                         ::testing::Values(EditCase{"level_50", std::nullopt, "50", 50},
                                           EditCase{"half_rounds_down_to_even_index", std::nullopt, "50.5", 50},
                                           EditCase{"half_rounds_up_to_even_index", std::nullopt, "51.5", 52},
                                           EditCase{"level_1_5_reads_level_2", std::nullopt, "1.5", 2},
                                           EditCase{"level_1_2_is_clamped_to_level_2", "50", "1.2", 2},
                                           EditCase{"level_150_is_clamped_to_level_100", std::nullopt, "150", 100},
                                           EditCase{"largest_16_bit_index_is_clamped", std::nullopt, "32769", 100},
                                           EditCase{"empty_text_keeps_level_2", std::nullopt, "", 2},
                                           EditCase{"text_keeps_the_previous_level", "50", "abc", 50},
                                           EditCase{"index_past_16_bits_keeps_the_previous_level", "50", "32770", 50},
                                           EditCase{"level_40000_keeps_the_previous_level", "50", "40000", 50},
                                           EditCase{"negative_index_past_16_bits_keeps_the_previous_level", "50",
                                                    "-32767", 50}),
                         RowName{});

struct BoxesCase {
    const char* name;
    const char* desiredLevel;
    Boxes expected;
};

class ValueBoxes : public ::testing::TestWithParam<BoxesCase> {};

// Compares with written-out text, so the formatting and the table entries are checked without
// reading the tables for the expected side.
TEST_P(ValueBoxes, HoldTheEntriesAsText) {
    RequiredExp state = initExperienceTables();
    updateRequiredExp(state, GetParam().desiredLevel, NumberFormat{});
    EXPECT_EQ(state.valueBoxes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ValueBoxes,
    ::testing::Values(BoxesCase{"level_2", "2", {"15", "6", "8", "9", "10", "4"}},
                      BoxesCase{"level_50", "50", {"125000", "100000", "125000", "117360", "156250", "142500"}},
                      BoxesCase{"level_100",
                                "100",
                                {kLevel100Digits[0], kLevel100Digits[1], kLevel100Digits[2], kLevel100Digits[3],
                                 kLevel100Digits[4], kLevel100Digits[5]}}),
    RowName{});

TEST(Level100Totals, AreWrittenAlikeInEachForm) {
    for (std::size_t k = 0; k < kLevel100Totals.size(); ++k) {
        const std::string digits = std::to_string(kLevel100Totals[k]);
        EXPECT_EQ(kLevel100Digits[k], digits);
        std::string caption = kLevel100Captions[k];
        // Without its commas a caption such as "1,000,000" becomes "1000000" and can be compared
        // with the number's digits.
        std::erase(caption, ',');
        EXPECT_EQ(caption, digits);
    }
}

TEST(RequiredExp, ReadsTheUsersDecimalSeparator) {
    const NumberFormat german{",", ".", {3}, true};
    RequiredExp state = initExperienceTables();
    // The comma is the decimal separator here, so the text reads as 50.5 and index 48.5 rounds to
    // 48. Taken as a group separator it would give 505 and the clamped index 98.
    updateRequiredExp(state, "50,5", german);
    EXPECT_EQ(state.currentIndex, 48);
}

}  // namespace
}  // namespace tavrin
