#pragma once

#include <QWidget>

namespace tavrin::ui {

/** The About window: the program's name and version and the maker's home-page address. Nothing reacts. */
class AboutWindow : public QWidget {
  public:
    /** Built parentless in its layout. */
    AboutWindow();
};

}  // namespace tavrin::ui
