#pragma once

#include <QRect>

class QWidget;

namespace tavrin::ui {

/**
 * Gives the top-level `window` the geometry `wanted` (its client area, in the desktop's logical pixels), or the
 * nearest place where it lies wholly inside the available area of the screen it is meant for, to the device
 * pixel and frame included: the screen that holds the middle of `wanted`, else the main screen. Window systems
 * that place windows themselves may still.
 */
void placeOnScreen(QWidget* window, const QRect& wanted);

}  // namespace tavrin::ui
