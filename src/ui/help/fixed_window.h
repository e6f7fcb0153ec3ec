#pragma once

#include <QString>

#include "ui/shared/twips.h"

class QWidget;

namespace tavrin::ui {

/**
 * A tool window with a title and a close box only: X11 window managers read a utility window that offers no
 * minimise or maximise button.
 */
inline constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/**
 * Makes `window` (built with kFixedWindowFlags and no parent) a dark blue window of fixed size whose client
 * area sits at `clientArea` on the screen, or as near as keeps it on the screen, out of the task bar, destroyed
 * when closed, and keeping the program running while it is open.
 */
void setUpFixedWindow(QWidget* window, const char* name, const QString& caption, TwipsRect clientArea);

/**
 * Turns the fixed window `window`, shown, into a window of its own, with its own task-bar entry and no transient
 * parent, in place: same place, size and title-bar buttons, and never hidden on the way.
 */
void makeOrdinaryWindow(QWidget* window);

}  // namespace tavrin::ui
