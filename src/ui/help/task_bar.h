#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Asks the window manager to leave `window` out of the task bar. Call before the window is first shown;
 * does nothing where the window system offers no such request.
 */
void keepOutOfTaskBar(QWidget* window);

}  // namespace tavrin::ui
