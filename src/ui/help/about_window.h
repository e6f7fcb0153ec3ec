#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * The About window, built parentless in its layout: the program's name and version and the maker's home-page
 * address. Nothing reacts. A plain widget: nothing of it needs a class of its own.
 */
QWidget* makeAboutWindow();

}  // namespace tavrin::ui
