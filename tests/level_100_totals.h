#pragma once

// The experience each category needs for level 100, which also names the category in the window: the one place
// the tests take these figures from.
#include <array>
#include <cstdint>

#include "tavrin/experience_tables.h"

namespace tavrin::testing {

inline constexpr std::array<std::uint32_t, kCategoryCount> kLevel100Totals = {600000,  800000,  1000000,
                                                                              1059860, 1250000, 1640000};

/** As a value box holds them: digits alone. */
inline constexpr std::array<const char*, kCategoryCount> kLevel100Digits = {"600000",  "800000",  "1000000",
                                                                            "1059860", "1250000", "1640000"};

/** As the window's captions write them: grouped by thousands. */
inline constexpr std::array<const char*, kCategoryCount> kLevel100Captions = {"600,000",   "800,000",   "1,000,000",
                                                                              "1,059,860", "1,250,000", "1,640,000"};

}  // namespace tavrin::testing
