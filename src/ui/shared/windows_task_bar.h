#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Gives the shown `window`, which has just become a window of its own kind, no tool window with an owner, the
 * Windows task-bar button of its own: Windows keeps the owner and the tool-window style a window was made with,
 * and would destroy it with that owner. Does nothing off Windows.
 */
void windowsPutInTaskBar(QWidget* window);

/** Whether `window` has a Windows task-bar button of its own: no owner, no tool-window style. False off Windows. */
bool windowsInTaskBar(const QWidget* window);

}  // namespace tavrin::ui
