#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Draws the white dividing lines under the controls of the main window's client area, `client`, which the window
 * look paints dark blue: call as it paints. A plain widget painted so needs no class of its own.
 */
void paintDividingLines(QWidget* client);

}  // namespace tavrin::ui
