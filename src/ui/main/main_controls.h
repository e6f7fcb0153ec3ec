#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "ui/main/control_table.h"

namespace tavrin::ui {

/** The main window's client area below the menu bar (8670 x 4230 twips). */
inline constexpr TwipsRect kMainClientTwips{3585, 1980, 8670, 4230};

/**
 * Where the species finder floats when it is open, over the species lists' headers so that its matches drop down
 * over the lists. It is no control of the layout: made on the first Ctrl+F, and hidden while closed.
 */
inline constexpr TwipsRect kFinderTwips{2280, 75, 3255, 285};

/**
 * Every control of the main window, one row each, in the order they are made: the window's panels, accessibility
 * and wiring all come from these rows, and the Tab order names them.
 */
std::span<const ControlRow> mainControls();

/** The place of `row`'s control in the Tab order, from 0; none for a control that Tab passes by. */
std::optional<std::size_t> tabPlace(const ControlRow& row);

/** The white lines' width in pixels, centred on their twips. */
inline constexpr int kLinePixels = 3;

/** The seven white lines, drawn under the controls. */
std::span<const TwipsLine> mainLines();

}  // namespace tavrin::ui
