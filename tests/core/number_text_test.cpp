/*
 * Checks the conversions between numbers and text under several locale formats. toNumber reads
 * typed text, toPlainText writes up to fifteen significant digits without grouping,
 * toTwoDecimalText turns number text into grouped text with two decimals, and toLevelIndex rounds
 * a value to a 16-bit index. Each conversion has a table of named cases run by one parameterised
 * test. The round-trip tests at the end join the first two: random doubles are written, read back
 * and compared with an independent rounding made with the standard library.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tavrin/core.h"

namespace tavrin {
namespace {

// The defaults are a decimal point, comma groups of three and a leading zero, as the expected
// texts below show.
const NumberFormat kUsEnglish{};
const NumberFormat kGerman{",", ".", {3}, true};
// The narrow no-break space is what gets written between groups; on reading, a plain space and an
// ordinary no-break space are expected to work as well.
const NumberFormat kFrench{",", "\u202F", {3}, true};
// Writing uses the typographic apostrophe, while reading is expected to take the plain one too.
const NumberFormat kSwiss{".", "\u2019", {3}, true};
// Sizes run from the right and the last one repeats: three digits, then twos, so 123456789 becomes
// 12,34,56,789.
const NumberFormat kIndian{".", ",", {3, 2}, true};
// Both separators take two bytes in UTF-8, so its rows fail if a separator is matched or skipped
// as a single char.
const NumberFormat kArabic{"\u066B", "\u066C", {3}, true};

// Takes the format by value, so the shared constant passed in stays unchanged.
NumberFormat withoutLeadingZero(NumberFormat format) {
    format.leadingZero = false;
    return format;
}

// The rows that use this expect a point in place of the empty separator, both when reading and
// when writing.
NumberFormat withoutDecimalSeparator() {
    NumberFormat format;
    format.decimalSeparator.clear();
    return format;
}

// A locale may have no group separator: then nothing reads or writes as one.
NumberFormat withoutGroupSeparator() {
    NumberFormat format;
    format.groupSeparator.clear();
    return format;
}

// Lets a row try unusual sizes. An empty list means no grouping, and a 0 ends it: {3, 0} gives
// 1234,567 where {3} would give 1,234,567.
NumberFormat withGrouping(std::vector<int> grouping) {
    NumberFormat format;
    format.grouping = std::move(grouping);
    return format;
}

// Builds digit strings too long to write out in a row; zero or fewer repeats give an empty string.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// GoogleTest appends this to the test's name, so names must be unique within a table and hold
// nothing but ASCII letters, digits and underscores.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// ---- toNumber ----

struct ToNumberCase {
    const char* name;
    NumberFormat format;
    std::string text;
    // Empty where the text must be rejected, which keeps a failure apart from a text that reads as
    // 0.
    std::optional<double> expected;
};

// GoogleTest finds this overload through the type's namespace and uses it in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const ToNumberCase& c, std::ostream* os) {
    *os << c.name << " \"" << c.text << '"';
}

class ToNumberTest : public testing::TestWithParam<ToNumberCase> {};

TEST_P(ToNumberTest, ReadsTheNumberOrFails) {
    const ToNumberCase& c = GetParam();
    const std::optional<double> actual = toNumber(c.text, c.format);
    // ASSERT rather than EXPECT, because the next step reads both optionals: once they agree, a
    // value in one means a value in the other. The quotes in the message make blanks at the ends
    // visible.
    ASSERT_EQ(actual.has_value(), c.expected.has_value()) << "\"" << c.text << '"';
    if (actual) {
        // Compared exactly, since the result must be the nearest double, not one close to it. 0.0
        // and -0.0 compare equal, so the "-1e-400" row does not settle the sign of its zero.
        EXPECT_EQ(*actual, *c.expected);
    }
}

const double kLargest = std::numeric_limits<double>::max();
const double kLeastSubnormal = std::numeric_limits<double>::denorm_min();

// Too large fails but too small reads as 0, so the two range errors must be told apart.
// 9007199254740993 lies halfway between two doubles and goes to the even ...992; a single 1 after
// 800 zeros tips it to ...994, so no digit may be cut off. An exponent cannot be judged alone
// either: 399 zeros after the point and then "1e400" make exactly 1. Near the limit,
// 1.7976931348623158e308 still rounds to the largest double, while ...159e308 would round to
// infinity and fails.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ToNumberTest,
    testing::Values(
        ToNumberCase{"us_no_digit_before_separator", kUsEnglish, ".5", 0.5},
        ToNumberCase{"us_no_digit_after_separator", kUsEnglish, "5.", 5.0},
        ToNumberCase{"us_group_separators_anywhere_in_integer_part", kUsEnglish, "1,0,0", 100.0},
        ToNumberCase{"us_leading_group_separator_is_ignored", kUsEnglish, ",5", 5.0},
        ToNumberCase{"us_trailing_group_separator_is_ignored", kUsEnglish, "1,000,", 1000.0},
        ToNumberCase{"us_grouped_number_with_exponent", kUsEnglish, "1,000.5e1", 10005.0},
        ToNumberCase{"us_blanks_around_are_ignored", kUsEnglish, " \t50\r\n", 50.0},
        ToNumberCase{"us_no_break_spaces_around_are_ignored", kUsEnglish, "\u00A050\u202F", 50.0},
        ToNumberCase{"us_plus_sign", kUsEnglish, "+7", 7.0}, ToNumberCase{"us_minus_sign", kUsEnglish, "-0.1", -0.1},
        ToNumberCase{"us_capital_exponent_with_minus", kUsEnglish, "5E-2", 0.05},
        ToNumberCase{"us_exponent_with_plus", kUsEnglish, "2e+3", 2000.0},
        ToNumberCase{"us_separator_then_exponent", kUsEnglish, "1.e2", 100.0},
        ToNumberCase{"us_empty_text_fails", kUsEnglish, "", std::nullopt},
        ToNumberCase{"us_blanks_alone_fail", kUsEnglish, " \t\u00A0", std::nullopt},
        ToNumberCase{"us_separator_alone_fails", kUsEnglish, ".", std::nullopt},
        ToNumberCase{"us_group_separator_alone_fails", kUsEnglish, ",", std::nullopt},
        ToNumberCase{"us_sign_alone_fails", kUsEnglish, "+", std::nullopt},
        ToNumberCase{"us_exponent_without_digits_fails", kUsEnglish, "1e", std::nullopt},
        ToNumberCase{"us_exponent_sign_without_digits_fails", kUsEnglish, "1e-", std::nullopt},
        ToNumberCase{"us_exponent_without_mantissa_fails", kUsEnglish, "e5", std::nullopt},
        ToNumberCase{"us_separator_and_exponent_alone_fail", kUsEnglish, ".e5", std::nullopt},
        ToNumberCase{"us_second_decimal_separator_fails", kUsEnglish, "1.2.3", std::nullopt},
        ToNumberCase{"us_space_is_no_group_separator", kUsEnglish, "1 000", std::nullopt},
        ToNumberCase{"us_trailing_letter_fails", kUsEnglish, "12a", std::nullopt},
        ToNumberCase{"us_group_separator_in_fraction_fails", kUsEnglish, "1.5,0", std::nullopt},
        ToNumberCase{"us_group_separator_in_exponent_fails", kUsEnglish, "1e1,0", std::nullopt},
        ToNumberCase{"us_two_signs_fail", kUsEnglish, "--5", std::nullopt},
        ToNumberCase{"us_blank_after_sign_fails", kUsEnglish, "- 5", std::nullopt},
        ToNumberCase{"us_hexadecimal_fails", kUsEnglish, "0x10", std::nullopt},
        ToNumberCase{"us_infinity_word_fails", kUsEnglish, "inf", std::nullopt},
        ToNumberCase{"us_nan_word_fails", kUsEnglish, "nan", std::nullopt},
        ToNumberCase{"us_currency_fails", kUsEnglish, "$5", std::nullopt},
        ToNumberCase{"us_parenthesised_negative_fails", kUsEnglish, "(5)", std::nullopt},
        ToNumberCase{"us_too_large_fails", kUsEnglish, "1e400", std::nullopt},
        ToNumberCase{"us_rounding_to_infinity_fails", kUsEnglish, "1.7976931348623159e308", std::nullopt},
        ToNumberCase{"us_rounding_to_largest_double", kUsEnglish, "1.7976931348623158e308", kLargest},
        ToNumberCase{"us_huge_exponent_fails", kUsEnglish, "1e99999999999999999999", std::nullopt},
        ToNumberCase{"us_too_small_reads_zero", kUsEnglish, "1e-400", 0.0},
        ToNumberCase{"us_too_small_negative_reads_zero", kUsEnglish, "-1e-400", 0.0},
        ToNumberCase{"us_huge_negative_exponent_reads_zero", kUsEnglish, "1e-99999999999999999999", 0.0},
        ToNumberCase{"us_zero_with_huge_exponent_reads_zero", kUsEnglish, "0e99999999999999999999", 0.0},
        ToNumberCase{"us_below_half_least_subnormal_reads_zero", kUsEnglish, "2e-324", 0.0},
        ToNumberCase{"us_least_subnormal", kUsEnglish, "5e-324", kLeastSubnormal},
        ToNumberCase{"us_halfway_rounds_to_even", kUsEnglish, "9007199254740993", 9007199254740992.0},
        ToNumberCase{"us_digit_far_beyond_halfway_rounds_up", kUsEnglish,
                     "9007199254740993." + repeated("0", 800) + "1", 9007199254740994.0},
        ToNumberCase{"us_many_fraction_digits_with_exponent", kUsEnglish, "0." + repeated("0", 399) + "1e400", 1.0},
        ToNumberCase{"us_many_integer_digits_with_exponent", kUsEnglish, "1" + repeated("0", 400) + "e-400", 1.0},
        ToNumberCase{"german_comma_is_decimal_separator", kGerman, "0,25", 0.25},
        ToNumberCase{"german_grouped_with_exponent", kGerman, "1.000,5e1", 10005.0},
        ToNumberCase{"german_points_are_group_separators", kGerman, "1.2.3", 123.0},
        ToNumberCase{"german_second_decimal_separator_fails", kGerman, "1,2,3", std::nullopt},
        ToNumberCase{"french_narrow_no_break_space_groups", kFrench, "1\u202F000,5", 1000.5},
        ToNumberCase{"french_no_break_space_groups", kFrench, "1\u00A0000,5", 1000.5},
        ToNumberCase{"french_plain_space_groups", kFrench, "-1 000 000,5", -1000000.5},
        ToNumberCase{"french_point_fails", kFrench, "1.5", std::nullopt},
        ToNumberCase{"swiss_typographic_apostrophe_groups", kSwiss, "1\u2019000.5", 1000.5},
        ToNumberCase{"swiss_plain_apostrophe_groups", kSwiss, "1'000.5", 1000.5},
        ToNumberCase{"swiss_space_fails", kSwiss, "1 000", std::nullopt},
        ToNumberCase{"swiss_comma_fails", kSwiss, "1,000", std::nullopt},
        ToNumberCase{"indian_lakh_grouping", kIndian, "12,34,567.5", 1234567.5},
        ToNumberCase{"multibyte_separators", kArabic, "1\u066C000\u066B5", 1000.5},
        ToNumberCase{"multibyte_separator_cut_short_fails", kArabic, "1\xD9", std::nullopt},
        ToNumberCase{"missing_decimal_separator_reads_point", withoutDecimalSeparator(), "1.5", 1.5},
        ToNumberCase{"missing_group_separator_reads_digits", withoutGroupSeparator(), "1000.5", 1000.5},
        ToNumberCase{"missing_group_separator_takes_no_comma", withoutGroupSeparator(), "1,000", std::nullopt},
        ToNumberCase{"missing_group_separator_takes_no_space", withoutGroupSeparator(), "1 000", std::nullopt}),
    caseName<ToNumberCase>);

// ---- toPlainText ----

struct PlainTextCase {
    const char* name;
    NumberFormat format;
    // The double as computed, rounding error included; several rows pass an unrounded product or
    // quotient on purpose.
    double value;
    std::string expected;
};

// The name is enough here, because a failing comparison already prints both texts.
void PrintTo(const PlainTextCase& c, std::ostream* os) {
    *os << c.name;
}

class ToPlainTextTest : public testing::TestWithParam<PlainTextCase> {};

// Fifteen digits hide the usual binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and is
// written as "0.3".
TEST_P(ToPlainTextTest, WritesFifteenSignificantDigits) {
    const PlainTextCase& c = GetParam();
    EXPECT_EQ(toPlainText(c.value, c.format), c.expected);
}

// Fixed form covers magnitudes from 0.0001 up to but not including 1E+15, and the choice is made
// after rounding to fifteen digits. So 999999999999999.6 becomes "1E+15", and
// 9.999999999999999e-5, with sixteen nines, becomes "0.0001", while the same value with fifteen
// nines keeps its exponent. The exponent has a sign and at least two digits, as in "1E-05" and
// "1E+100". Zero loses its minus sign, and only the decimal separator follows the locale.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ToPlainTextTest,
    testing::Values(
        PlainTextCase{"us_tenth_of_an_hour_in_minutes_is_whole", kUsEnglish, 0.1 * 60, "6"},
        PlainTextCase{"us_whole_value_has_no_separator", kUsEnglish, 816.0, "816"},
        PlainTextCase{"us_zero_before_separator_below_one", kUsEnglish, 0.125, "0.125"},
        PlainTextCase{"us_negative_value", kUsEnglish, -0.1 * 60, "-6"},
        PlainTextCase{"us_sum_rounds_to_fifteen_digits", kUsEnglish, 0.1 + 0.2, "0.3"},
        PlainTextCase{"us_third_keeps_fifteen_digits", kUsEnglish, 1.0 / 3, "0.333333333333333"},
        PlainTextCase{"us_last_digit_rounds_up", kUsEnglish, 2.0 / 3, "0.666666666666667"},
        PlainTextCase{"us_zero", kUsEnglish, 0.0, "0"},
        PlainTextCase{"us_negative_zero_is_zero", kUsEnglish, -0.0, "0"},
        PlainTextCase{"us_largest_fixed_value", kUsEnglish, 999999999999999.0, "999999999999999"},
        PlainTextCase{"us_fraction_dropped_below_1e15", kUsEnglish, 999999999999999.4, "999999999999999"},
        PlainTextCase{"us_rounding_up_to_1e15_gives_exponent", kUsEnglish, 999999999999999.6, "1E+15"},
        PlainTextCase{"us_1e15_gives_exponent", kUsEnglish, 1e15, "1E+15"},
        PlainTextCase{"us_mantissa_with_decimals", kUsEnglish, 1.5e16, "1.5E+16"},
        PlainTextCase{"us_three_exponent_digits", kUsEnglish, 1e100, "1E+100"},
        PlainTextCase{"us_large_value_rounds_mantissa", kUsEnglish, 123456789012345678.0, "1.23456789012346E+17"},
        PlainTextCase{"us_1e_minus_4_stays_fixed", kUsEnglish, 1e-4, "0.0001"},
        PlainTextCase{"us_just_below_1e_minus_4_gives_exponent", kUsEnglish, 9.99999999999999e-5,
                      "9.99999999999999E-05"},
        PlainTextCase{"us_rounding_up_to_1e_minus_4_stays_fixed", kUsEnglish, 9.999999999999999e-5, "0.0001"},
        PlainTextCase{"us_small_exponent_has_two_digits", kUsEnglish, 1e-5, "1E-05"},
        PlainTextCase{"us_small_value_with_mantissa", kUsEnglish, 1.0 / 408000, "2.45098039215686E-06"},
        PlainTextCase{"us_negative_small_value", kUsEnglish, -2.5e-7, "-2.5E-07"},
        PlainTextCase{"us_least_subnormal", kUsEnglish, kLeastSubnormal, "4.94065645841247E-324"},
        PlainTextCase{"us_largest_double", kUsEnglish, kLargest, "1.79769313486232E+308"},
        PlainTextCase{"us_no_grouping", kUsEnglish, 24120.0 * 264, "6367680"},
        PlainTextCase{"us_not_a_number", kUsEnglish, std::numeric_limits<double>::quiet_NaN(), "NaN"},
        PlainTextCase{"us_infinity", kUsEnglish, std::numeric_limits<double>::infinity(), "Infinity"},
        PlainTextCase{"us_negative_infinity", kUsEnglish, -std::numeric_limits<double>::infinity(), "-Infinity"},
        PlainTextCase{"german_comma_in_fixed_form", kGerman, 1234.5, "1234,5"},
        PlainTextCase{"german_comma_in_exponent_form", kGerman, 1.5e16, "1,5E+16"},
        PlainTextCase{"french_comma_and_no_grouping", kFrench, 1234567.25, "1234567,25"},
        PlainTextCase{"swiss_point_and_no_grouping", kSwiss, 1234567.25, "1234567.25"},
        PlainTextCase{"indian_no_grouping", kIndian, 1234567.25, "1234567.25"},
        PlainTextCase{"multibyte_decimal_separator", kArabic, 2.5e-7, "2\u066B5E-07"},
        PlainTextCase{"missing_decimal_separator_writes_point", withoutDecimalSeparator(), 1.5, "1.5"}),
    caseName<PlainTextCase>);

// ---- toTwoDecimalText ----

struct TwoDecimalCase {
    const char* name;
    NumberFormat format;
    std::string text;
    // Empty where the text is not a number in the given format or is too large for a double.
    std::optional<std::string> expected;
};

void PrintTo(const TwoDecimalCase& c, std::ostream* os) {
    *os << c.name << " \"" << c.text << '"';
}

class ToTwoDecimalTextTest : public testing::TestWithParam<TwoDecimalCase> {};

// Rounding works on the digits of the text, not on a double read from it. The double nearest to
// 2.675 lies slightly below it and would round to 2.67, but the expected text is "2.68".
TEST_P(ToTwoDecimalTextTest, RoundsTheDecimalDigits) {
    const TwoDecimalCase& c = GetParam();
    EXPECT_EQ(toTwoDecimalText(c.text, c.format), c.expected);
}

// 1E+308 written out: 309 digits, grouped by three.
const std::string kTenTo308 = "100" + repeated(",000", 102) + ".00";

// A carry can lengthen the number and open a new group: 999.995 becomes 1,000.00. The sign is
// settled after rounding, so -0.004 gives "0.00". Dropping the leading zero affects values below
// one, 0.25 to ".25", and leaves 10.25 alone. Exponents are written out in full, so "1.5E+16"
// becomes 15,000,000,000,000,000.00. With sizes {3, 2, 0} grouping stops after two groups and
// leaves 1234,56,789.00. The first multibyte row fails because a point is not a separator in that
// format; the second uses the proper one.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ToTwoDecimalTextTest,
    testing::Values(
        TwoDecimalCase{"us_grouped_and_rounded", kUsEnglish, "1234.125", "1,234.13"},
        TwoDecimalCase{"us_half_rounds_away_from_zero", kUsEnglish, "0.125", "0.13"},
        TwoDecimalCase{"us_half_in_text_though_binary_is_below", kUsEnglish, "2.675", "2.68"},
        TwoDecimalCase{"us_half_cent_rounds_up", kUsEnglish, "0.005", "0.01"},
        TwoDecimalCase{"us_below_half_cent_rounds_down", kUsEnglish, "0.0049999", "0.00"},
        TwoDecimalCase{"us_pads_decimals", kUsEnglish, "1234.5", "1,234.50"},
        TwoDecimalCase{"us_whole_value", kUsEnglish, "816", "816.00"},
        TwoDecimalCase{"us_leading_zero", kUsEnglish, "0.25", "0.25"},
        TwoDecimalCase{"us_without_leading_zero", withoutLeadingZero(kUsEnglish), "0.25", ".25"},
        TwoDecimalCase{"us_leading_zero_setting_keeps_other_digits", withoutLeadingZero(kUsEnglish), "10.25", "10.25"},
        TwoDecimalCase{"us_carry_into_new_group", kUsEnglish, "999.995", "1,000.00"},
        TwoDecimalCase{"us_carry_into_new_digit", kUsEnglish, "9.995", "10.00"},
        TwoDecimalCase{"us_carry_from_fraction_to_one", kUsEnglish, "0.995", "1.00"},
        TwoDecimalCase{"us_negative_value", kUsEnglish, "-1234.125", "-1,234.13"},
        TwoDecimalCase{"us_negative_rounding_to_zero_has_no_sign", kUsEnglish, "-0.004", "0.00"},
        TwoDecimalCase{"us_negative_zero_has_no_sign", kUsEnglish, "-0", "0.00"},
        TwoDecimalCase{"us_exponent_form_small", kUsEnglish, "5E-03", "0.01"},
        TwoDecimalCase{"us_exponent_form_far_below_a_cent", kUsEnglish, "2.45098039215686E-06", "0.00"},
        TwoDecimalCase{"us_exponent_form_large", kUsEnglish, "1.5E+16", "15,000,000,000,000,000.00"},
        TwoDecimalCase{"us_all_digits_of_1e308", kUsEnglish, "1E+308", kTenTo308},
        TwoDecimalCase{"us_grouped_input_with_exponent", kUsEnglish, "1,000.5e1", "10,005.00"},
        TwoDecimalCase{"us_too_small_reads_zero", kUsEnglish, "1e-400", "0.00"},
        TwoDecimalCase{"us_too_large_fails", kUsEnglish, "1e400", std::nullopt},
        TwoDecimalCase{"us_rounding_to_infinity_fails", kUsEnglish, "1.7976931348623159e308", std::nullopt},
        TwoDecimalCase{"us_not_a_number_fails", kUsEnglish, "abc", std::nullopt},
        TwoDecimalCase{"us_empty_text_fails", kUsEnglish, "", std::nullopt},
        TwoDecimalCase{"german_separators", kGerman, "1234,125", "1.234,13"},
        TwoDecimalCase{"german_without_leading_zero", withoutLeadingZero(kGerman), "0,25", ",25"},
        TwoDecimalCase{"french_narrow_no_break_space_groups", kFrench, "1234567,125", "1\u202F234\u202F567,13"},
        TwoDecimalCase{"swiss_apostrophe_groups", kSwiss, "1234.125", "1\u2019234.13"},
        TwoDecimalCase{"indian_lakh_grouping", kIndian, "1234567.125", "12,34,567.13"},
        TwoDecimalCase{"indian_crore_grouping", kIndian, "123456789", "12,34,56,789.00"},
        TwoDecimalCase{"indian_first_group_only", kIndian, "1234", "1,234.00"},
        TwoDecimalCase{"indian_short_value_ungrouped", kIndian, "123", "123.00"},
        TwoDecimalCase{"empty_grouping_does_not_group", withGrouping({}), "1234567", "1234567.00"},
        TwoDecimalCase{"zero_group_size_stops_grouping", withGrouping({3, 0}), "1234567", "1234,567.00"},
        TwoDecimalCase{"zero_first_group_size_does_not_group", withGrouping({0}), "1234567", "1234567.00"},
        TwoDecimalCase{"groups_of_two", withGrouping({2}), "1234567", "1,23,45,67.00"},
        TwoDecimalCase{"zero_size_after_indian_groups_stops_grouping", withGrouping({3, 2, 0}), "123456789",
                       "1234,56,789.00"},
        TwoDecimalCase{"missing_decimal_separator_writes_point", withoutDecimalSeparator(), "1234.5", "1,234.50"},
        TwoDecimalCase{"missing_group_separator_writes_digits", withoutGroupSeparator(), "1234567.5", "1234567.50"},
        TwoDecimalCase{"multibyte_separators", kArabic, "1234.5", std::nullopt},
        TwoDecimalCase{"multibyte_separators_written", kArabic, "1234\u066B5", "1\u066C234\u066B50"}),
    caseName<TwoDecimalCase>);

// ---- toLevelIndex ----

struct LevelIndexCase {
    const char* name;
    double value;
    // Empty where the rounded value does not fit in 16 bits, or where the input is not finite.
    std::optional<std::int16_t> expected;
};

void PrintTo(const LevelIndexCase& c, std::ostream* os) {
    *os << c.name;
}

class ToLevelIndexTest : public testing::TestWithParam<LevelIndexCase> {};

// A half goes to the even neighbour, so 48.5 gives 48 and 49.5 gives 50. Rounding halves up would
// turn the first into 49 and select a different level.
TEST_P(ToLevelIndexTest, RoundsHalvesToEven) {
    const LevelIndexCase& c = GetParam();
    EXPECT_EQ(toLevelIndex(c.value), c.expected);
}

// The range is checked after rounding, which makes the two ends differ: 32767.5 rounds to the even
// 32768 and fails, while -32768.5 rounds to the even -32768 and fits. 0.49999999999999994 is the
// largest double below one half; adding 0.5 and cutting off the fraction would wrongly give 1,
// because the sum itself rounds up to 1.0.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ToLevelIndexTest,
    testing::Values(
        LevelIndexCase{"half_below_even_goes_down", 48.5, 48}, LevelIndexCase{"half_below_odd_goes_up", 49.5, 50},
        LevelIndexCase{"negative_half_goes_to_zero", -0.5, 0}, LevelIndexCase{"positive_half_goes_to_zero", 0.5, 0},
        LevelIndexCase{"negative_one_and_a_half_goes_to_minus_two", -1.5, -2},
        LevelIndexCase{"below_half_goes_down", 48.4, 48}, LevelIndexCase{"above_half_goes_up", 48.6, 49},
        LevelIndexCase{"just_below_half_goes_down", 0.49999999999999994, 0},
        LevelIndexCase{"largest_index", 32767.0, 32767}, LevelIndexCase{"largest_index_by_rounding", 32767.4, 32767},
        LevelIndexCase{"half_above_largest_fails", 32767.5, std::nullopt},
        LevelIndexCase{"half_below_smallest_rounds_to_even_smallest", -32768.5, -32768},
        LevelIndexCase{"below_smallest_fails", -32768.6, std::nullopt},
        LevelIndexCase{"far_outside_fails", 39998.0, std::nullopt},
        LevelIndexCase{"huge_value_fails", 1e300, std::nullopt},
        LevelIndexCase{"not_a_number_fails", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        LevelIndexCase{"infinity_fails", std::numeric_limits<double>::infinity(), std::nullopt}),
    caseName<LevelIndexCase>);

// ---- round trip ----

// x rounded to 15 significant digits, or nullopt where that lies above the double range.
std::optional<double> roundedTo15Digits(double x) {
    // The longest text is 22 characters: a sign, a digit, the point, 14 decimals and an exponent
    // such as e-308.
    char text[32];
    // Precision 14 counts the digits after the point; with the one before it that makes fifteen.
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 14);
    double rounded = 0.0;
    // to_chars adds no terminating null, so the text ends at written.ptr. Reading fails with an
    // error code when rounding up has pushed the value past the largest double.
    if (std::from_chars(text, written.ptr, rounded).ec != std::errc()) {
        return std::nullopt;
    }
    return rounded;
}

struct FormatCase {
    const char* name;
    NumberFormat format;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundTripTest : public testing::TestWithParam<FormatCase> {};

// Reading back gives the value rounded to fifteen digits, not x itself, because some doubles need
// seventeen digits to be told apart. The expected value is therefore rounded the same way before
// comparing.
TEST_P(RoundTripTest, PlainTextReadsBackAsTheRoundedValue) {
    const NumberFormat& format = GetParam().format;
    // A fixed seed gives the same sequence in every run, so a failure can be repeated.
    std::mt19937_64 random(20261222);
    int checked = 0;
    while (checked < 20000) {
        // Random bits spread the values over the whole range of exponents, with both signs and
        // tiny magnitudes. A uniform distribution over the doubles would yield almost nothing but
        // huge numbers.
        const std::uint64_t bits = random();
        double x = 0.0;
        // Copying the bytes is a well-defined way to view the bits as a double; reading them
        // through a cast pointer would break the aliasing rules.
        std::memcpy(&x, &bits, sizeof x);
        // About one pattern in 2048 is an infinity or a NaN. These are skipped before the count
        // goes up, so 20000 finite values are still compared.
        if (!std::isfinite(x)) {
            continue;
        }
        ++checked;
        const std::string text = toPlainText(x, format);
        // Compares two optionals: a value whose rounding leaves the double range must be empty on
        // both sides. ASSERT ends the test at the first mismatch instead of reporting thousands.
        ASSERT_EQ(toNumber(text, format), roundedTo15Digits(x)) << text;
    }
}

// The largest double is written as 1.79769313486232E+308, which was rounded up and now lies beyond
// the range, so toNumber must reject it. Random patterns are very unlikely to land that close to
// the limit, hence a test of its own.
TEST_P(RoundTripTest, LargestDoublesDoNotReadBack) {
    const NumberFormat& format = GetParam().format;
    EXPECT_EQ(toNumber(toPlainText(kLargest, format), format), std::nullopt);
    EXPECT_EQ(toNumber(toPlainText(-kLargest, format), format), std::nullopt);
}

// The formats differ in decimal separator, and German uses the point for groups, so a point
// written by mistake would be skipped on reading and change the value.
INSTANTIATE_TEST_SUITE_P(Conversions, RoundTripTest,
                         testing::Values(FormatCase{"us_english", kUsEnglish}, FormatCase{"german", kGerman},
                                         FormatCase{"french", kFrench}, FormatCase{"swiss", kSwiss},
                                         FormatCase{"indian", kIndian}),
                         caseName<FormatCase>);

}  // namespace
}  // namespace tavrin
