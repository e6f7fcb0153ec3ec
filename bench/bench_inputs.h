#pragma once

#include <array>
#include <string_view>

namespace tavrin::bench {

// What the calculations read and write: typed hours and levels, table entries, hours texts, exponent forms.
// No grouping, so the C library reads each text as the core does.
inline constexpr std::array<std::string_view, 10> kNumberTexts = {
    "0.1",
    "402",
    "24120",
    "1640000",
    "0.125",
    "30.6372549019608",
    "2.45098039215686E-06",
    "-408",
    "6367680",
    "103.496150448063",
};

}  // namespace tavrin::bench
