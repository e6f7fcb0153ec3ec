#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Shows the one Instructions window: built at the "General" topic when none is open, otherwise the open
 * one, raised and activated with its topic unchanged. Modeless and without a parent.
 */
void showInstructionsWindow();

/** Shows the one About window the same way. */
void showAboutWindow();

/** The open Instructions window, or nullptr. */
QWidget* instructionsWindow();

/** The open About window, or nullptr. */
QWidget* aboutWindow();

}  // namespace tavrin::ui
