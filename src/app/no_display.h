#pragma once

#include <QApplication>
#include <memory>

namespace tavrin::app {

/**
 * Builds the QApplication, or ends the program with one line where it could show no window. Where no display
 * opens (none is set, or the one set does not answer), or the platform opened has no screen or draws no widgets,
 * it names the display or platform, says that Tavrin needs a desktop or a virtual display, and exits with
 * status 1, instead of the toolkit's abort:
 *
 *     tavrin: cannot open the display ':77'. Tavrin needs a desktop, or a virtual display you start yourself, ...
 *
 * A -visual that no screen of the X server offers, which would crash the first window, exits with status 2. The
 * toolkit's messages from a start that succeeds are passed on as they came.
 */
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace tavrin::app
