#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tavrin/number_format.h"

namespace tavrin {

/**
 * Reads a decimal number: blanks around, optional sign, group separators in the integer part,
 * at most one decimal separator, optional exponent. `toNumber("1,000.5e1", {})` is 10005.
 * Never gives infinity or NaN: a value too large for a double fails, one too small reads as 0.
 */
std::optional<double> toNumber(std::string_view text, const NumberFormat& format);

/**
 * Writes a value with at most 15 significant digits, no grouping, exponent form from 1E+15 up and
 * below 1E-04: `toPlainText(0.1 * 60, {})` is "6", `toPlainText(1.5e16, {})` is "1.5E+16".
 * Not-finite values give "NaN", "Infinity" and "-Infinity", which toNumber refuses.
 */
std::string toPlainText(double value, const NumberFormat& format);

/**
 * Reads `text` by the rules of toNumber and writes it with two decimals and regional grouping,
 * rounding the decimal digits half away from zero: "1234.125" gives "1,234.13". nullopt where toNumber fails.
 */
std::optional<std::string> toTwoDecimalText(std::string_view text, const NumberFormat& format);

/** The 16-bit integer nearest to `value`, halves to even: 48.5 gives 48. nullopt outside the 16-bit range. */
std::optional<std::int16_t> toLevelIndex(double value);

}  // namespace tavrin
