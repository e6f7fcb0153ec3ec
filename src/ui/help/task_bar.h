#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Asks the window manager to leave `window` out of the task bar. Call before the window is first shown;
 * does nothing where the window system offers no such request.
 */
void keepOutOfTaskBar(QWidget* window);

/**
 * Takes back keepOutOfTaskBar() for the shown `window`, which has just become a window of its own kind, no tool
 * window with a transient parent: the task bar shows it as an entry of its own. Does nothing where the window
 * system offers no such request.
 */
void putInTaskBar(QWidget* window);

}  // namespace tavrin::ui
