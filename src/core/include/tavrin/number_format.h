#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/** The user's regional number settings, as UTF-8 texts. */
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::vector<int> grouping = {3};  // group sizes leftwards from the separator; the last repeats ({3,2}: 12,34,567)
    bool leadingZero = true;          // "0.25" rather than ".25"
};

/** The decimal separator to read and write: "." where the format has none, so that 1.5 never reads as 15. */
inline std::string_view decimalSeparatorOf(const NumberFormat& format) {
    return format.decimalSeparator.empty() ? std::string_view(".") : std::string_view(format.decimalSeparator);
}

}  // namespace tavrin
