#pragma once

#include <QApplication>

namespace tavrin::ui {

/**
 * The application of every window of Tavrin's: where a platform theme sets the application's colours while the
 * program runs, as qt6ct does when its colours change, it puts the designed colours back.
 */
class ProgramApplication : public QApplication {
  public:
    ProgramApplication(int& argc, char** argv);

  protected:
    bool event(QEvent* event) override;
};

}  // namespace tavrin::ui
