#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Shows the one Instructions window: built at the "General" topic when none is open, otherwise the open
 * one, raised and activated with its topic unchanged. Modeless and without a parent widget, but a tool window
 * that belongs to `owner`, the main window, when one is given: window systems keep it above its owner and
 * show one task-bar entry for both.
 */
void showInstructionsWindow(QWidget* owner = nullptr);

/** Shows the one About window the same way. */
void showAboutWindow(QWidget* owner = nullptr);

/**
 * Makes the open help windows ordinary windows of their own, each with its own task-bar entry; call as their owner
 * closes. The toolkit counts a window that belongs to another as none of the program's own, and would end the
 * program with the main window even while a help window is open; and a tool window without its owner's entry
 * could not be found again once covered or minimised.
 */
void releaseHelpWindows();

/** The open Instructions window, or nullptr. */
QWidget* instructionsWindow();

/** The open About window, or nullptr. */
QWidget* aboutWindow();

}  // namespace tavrin::ui
