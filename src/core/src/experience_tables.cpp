#include "tavrin/experience_tables.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tavrin {

namespace {

using Table = std::array<std::uint32_t, kLevelEntries>;

constexpr int kFirstLevel = 2;

// The games' growth-rate formulas, in integer arithmetic with each quotient truncated where it stands.
constexpr std::int64_t cube(std::int64_t n) {
    return n * n * n;
}

constexpr std::int64_t erratic(std::int64_t n) {  // category 1
    if (n <= 50) {
        return cube(n) * (100 - n) / 50;
    }
    if (n <= 68) {
        return cube(n) * (150 - n) / 100;
    }
    if (n <= 98) {
        return cube(n) * ((1911 - 10 * n) / 3) / 500;
    }
    return cube(n) * (160 - n) / 100;
}

constexpr std::int64_t fast(std::int64_t n) {  // category 2
    return 4 * cube(n) / 5;
}

constexpr std::int64_t mediumFast(std::int64_t n) {  // category 3
    return cube(n);
}

constexpr std::int64_t mediumSlow(std::int64_t n) {  // category 4
    return 6 * cube(n) / 5 - 15 * n * n + 100 * n - 140;
}

constexpr std::int64_t slow(std::int64_t n) {  // category 5
    return 5 * cube(n) / 4;
}

constexpr std::int64_t fluctuating(std::int64_t n) {  // category 6
    if (n <= 15) {
        return cube(n) * ((n + 1) / 3 + 24) / 50;
    }
    if (n <= 36) {
        return cube(n) * (n + 14) / 50;
    }
    return cube(n) * (n / 2 + 32) / 50;
}

constexpr Table tabulate(std::int64_t (*rule)(std::int64_t)) {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = static_cast<std::uint32_t>(rule(static_cast<std::int64_t>(i) + kFirstLevel));
    }
    return table;
}

constexpr std::array<Table, kCategoryCount> kTables = {tabulate(erratic),    tabulate(fast), tabulate(mediumFast),
                                                       tabulate(mediumSlow), tabulate(slow), tabulate(fluctuating)};

// The entry that a desired-level text selects, or nullopt where the text gives no 16-bit index.
std::optional<int> entryIndexFor(std::string_view desiredLevelText, const NumberFormat& format) {
    const std::optional<double> level = toNumber(desiredLevelText, format);
    if (!level) {
        return std::nullopt;
    }
    const std::optional<std::int16_t> index = toLevelIndex(*level - kFirstLevel);
    if (!index) {
        return std::nullopt;
    }
    // Levels just above 1 round below the first entry and those above 100.5 past the last; the nearest entry
    // keeps every value box a number the by-level calculation can read.
    return std::clamp<int>(*index, 0, kLevelEntries - 1);
}

void copyCurrentEntries(RequiredExp& state) {
    assert(state.currentIndex >= 0 && state.currentIndex < kLevelEntries);
    const auto index = static_cast<std::size_t>(state.currentIndex);
    for (std::size_t k = 0; k < kTables.size(); ++k) {
        state.valueBoxes[k] = std::to_string(kTables[k][index]);
    }
}

}  // namespace

std::span<const std::uint32_t, kLevelEntries> experienceTable(int category) {
    assert(category >= 1 && category <= kCategoryCount);
    return kTables[static_cast<std::size_t>(category - 1)];
}

RequiredExp initExperienceTables() {
    RequiredExp state;
    copyCurrentEntries(state);
    return state;
}

void updateRequiredExp(RequiredExp& state, std::string_view desiredLevelText, const NumberFormat& format) {
    // All six tables share one index, so the text is read once for all of them.
    if (const std::optional<int> index = entryIndexFor(desiredLevelText, format)) {
        state.currentIndex = *index;
    }
    copyCurrentEntries(state);
}

}  // namespace tavrin
