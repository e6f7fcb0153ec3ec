#pragma once

#include <span>

#include "ui/main/control_table.h"

namespace tavrin::ui {

/** The main window's client area below the menu bar (8670 x 4230 twips). */
inline constexpr TwipsRect kMainClientTwips{3585, 1980, 8670, 4230};

/**
 * Every control of the main window, one row each, in the order they are made: the window's panels, Tab order,
 * accessibility and wiring all come from these rows.
 */
std::span<const ControlRow> mainControls();

/** The seven white lines, drawn under the controls. */
std::span<const TwipsLine> mainLines();

}  // namespace tavrin::ui
