#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Asks the window manager to leave `window` out of the task bar. Call before the window is first shown; does
 * nothing off X11.
 */
void x11KeepOutOfTaskBar(QWidget* window);

/**
 * Takes back x11KeepOutOfTaskBar() for the shown `window`, which has just become a window of its own kind, no tool
 * window with a transient parent: the task bar shows it as an entry of its own. Does nothing off X11.
 */
void x11PutInTaskBar(QWidget* window);

}  // namespace tavrin::ui
