#pragma once

#include <QString>
#include <QtGlobal>

#include "ui/main/main_window_text.h"

namespace tavrin::ui {

/** A category's heading, over its species list and in the finder's matches: "600,000 EXP". */
//: A heading over a species list, 105 px wide: an experience group by its experience points at level 100.
inline constexpr const char* kCategoryHeading = MainWindowText::trNoop("%1 EXP");

/** The level-100 total of category 1..6, as the game in the interface's language writes it: "1,059,860". */
QString levelHundredTotal(int category);

/**
 * A text of the main window's table in the interface's language, with category `category`'s level-100 total in
 * place of %1; a pattern without %1 takes no total.
 */
QString categoryText(const char* pattern, int category);

}  // namespace tavrin::ui
