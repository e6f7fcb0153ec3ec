#pragma once

#include <QString>

#include "app/display_environment.h"

namespace tavrin::app {

/**
 * Says which display a start tries to open, from the platform asked for (-platform or QT_QPA_PLATFORM) and the
 * displays set (-display, DISPLAY, WAYLAND_DISPLAY), for the line that says it could not be opened, each name
 * quoted short. Read it before the toolkit takes its options out of argv.
 *
 *     DISPLAY=:77                     "cannot open the display ':77'"
 *     DISPLAY=:77 WAYLAND_DISPLAY=w   "cannot open the displays ':77' and 'w'"
 *     nothing set                     "no display is set (DISPLAY or WAYLAND_DISPLAY)"
 *     -platform eglfs                 "cannot start the platform 'eglfs'"
 */
QString describeDisplaysTried(int argc, char** argv, const DisplayEnvironment& environment);

}  // namespace tavrin::app
