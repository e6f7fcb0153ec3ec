#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tavrin/number_text.h"

namespace tavrin {

constexpr int kCategoryCount = 6;
constexpr int kLevelEntries = 99;  // levels 2 to 100

/** Total experience of category 1..6 for each level: `experienceTable(3)[48]` is 125000 (level 50). */
std::span<const std::uint32_t, kLevelEntries> experienceTable(int category);

/** The tables' shared current entry and the six value boxes the by-level calculation reads. */
struct RequiredExp {
    int currentIndex = 0;                                // 0..98
    std::array<std::string, kCategoryCount> valueBoxes;  // valueBoxes[k - 1]: text of category k's value box
};

/** The start-up state: level 2 current, each value box holding its category's level-2 entry. */
RequiredExp initExperienceTables();

/**
 * Follows an edit of the desired level: every table's current entry moves to that level (an unreadable
 * text leaves it) and each value box gets its table's current entry. Never fails.
 */
void updateRequiredExp(RequiredExp& state, std::string_view desiredLevelText, const NumberFormat& format);

}  // namespace tavrin
