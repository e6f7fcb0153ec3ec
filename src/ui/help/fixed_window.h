#pragma once

#include <QString>

#include "ui/shared/twips.h"

class QWidget;

namespace tavrin::ui {

/**
 * A plain top-level window with a close box only. Not Qt::Tool: under X11 Qt makes tool windows transient
 * for the whole program, and window managers that honour that keep them above the main window.
 */
inline constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/**
 * Makes `window` (built with kFixedWindowFlags and no parent) a dark blue window of fixed size whose client
 * area sits at `clientArea` on the screen, out of the task bar, destroyed when closed, and keeping the
 * program running while it is open.
 */
void setUpFixedWindow(QWidget* window, const char* name, const QString& caption, TwipsRect clientArea);

}  // namespace tavrin::ui
