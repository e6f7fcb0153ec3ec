#pragma once

#include <QApplication>
#include <memory>

namespace tavrin::app {

/**
 * Builds the QApplication. Where no display can be opened (none is set, or the one set does not answer), prints
 * "tavrin: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)" and exits with status 1 instead of the
 * toolkit's abort. The toolkit's messages from a start that succeeds are passed on as they came.
 */
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace tavrin::app
