#pragma once

namespace tavrin::ui {

/**
 * Prepares the program as a whole before its first window: its desktop identity, and the look its fixed layout
 * was drawn for, whatever style, palette and font the desktop hands it. Call once, right after the QApplication
 * is made; main() and the tests that start the program as users do share it.
 */
void setUpApplication();

}  // namespace tavrin::ui
