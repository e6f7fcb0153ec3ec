#pragma once

class QPixmap;
class QWidget;

namespace tavrin::ui {

/**
 * Draws the logo at its own size on `view` as it paints, from the bitmap that suits the screen it is on, kept in
 * `logo` between paints. A plain widget painted so needs no class of its own.
 */
void paintLogo(QWidget* view, QPixmap& logo);

}  // namespace tavrin::ui
