#pragma once

// Reading a regional decimal text into its significant digits, shared by the number and two-decimal conversions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tavrin/number_format.h"

namespace tavrin::detail {

/** A decimal number as read from text: (-)digits x 10^scale, the digits without leading zeros. */
struct ScannedDecimal {
    // The halfway point between two doubles has at most 767 significant digits, so beyond 768 digits only
    // "something nonzero follows" can change any rounding; that is kept as one last digit 1.
    static constexpr std::size_t kKeptDigits = 768;
    // Room for the kept digits, that last digit and an exponent such as "e-1092", for std::from_chars.
    std::array<char, kKeptDigits + 32> chars;
    std::size_t digitCount = 0;  // 0 for a zero value
    std::int64_t scale = 0;
    bool negative = false;

    /** The decimal exponent of the leading digit: a nonzero value lies in [10^order, 10^(order + 1)). */
    std::int64_t order() const { return scale + static_cast<std::int64_t>(digitCount) - 1; }
};

/** Reads `text` by the rules of toNumber into `out`; false where the text is not such a number. */
bool scanDecimal(std::string_view text, const NumberFormat& format, ScannedDecimal& out);

}  // namespace tavrin::detail
