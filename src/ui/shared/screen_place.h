#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tavrin::ui {

/**
 * Where the top-left corner of `window` goes so that it lies wholly inside `area`: where it is when it fits
 * there, otherwise moved just enough, or to the area's top-left corner when the window is larger than the area.
 *
 *     placeInside({900, 100, 578, 301}, {0, 0, 1280, 800}) == QPoint(702, 100)
 */
QPoint placeInside(const QRect& window, const QRect& area);

/**
 * Gives the top-level `window` the geometry `wanted` (its client area, in the desktop's logical pixels), or the
 * nearest place where it lies wholly inside the available area of the screen it is meant for: the screen that
 * holds the middle of `wanted`, else the main screen. Window systems that place windows themselves may still.
 */
void placeOnScreen(QWidget* window, const QRect& wanted);

}  // namespace tavrin::ui
