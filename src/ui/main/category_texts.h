#pragma once

#include <QString>

namespace tavrin::ui {

/** A category's heading, over its species list and in the finder's matches: "600,000 EXP". */
inline constexpr const char* kCategoryHeading = "%1 EXP";

/** The level-100 total of category 1..6, as the game writes it: "1,059,860". */
QString levelHundredTotal(int category);

/** `pattern` with category `category`'s level-100 total in place of %1; a pattern without %1 stays as it is. */
QString categoryText(const char* pattern, int category);

}  // namespace tavrin::ui
