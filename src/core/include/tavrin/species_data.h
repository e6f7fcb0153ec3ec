#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrin {

/** One species of the hatch list and the egg steps it takes. */
struct HatchRow {
    std::string_view name;
    std::uint32_t steps;
};

/** The hatch list in row order (sorted by name): `hatchTable()[0]` is {"Abra", 5120}. */
std::span<const HatchRow> hatchTable();

/** The species of experience category 1..6, sorted by name. */
std::span<const std::string_view> categorySpecies(int category);

}  // namespace tavrin
