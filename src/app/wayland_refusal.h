#pragma once

#include "app/display_environment.h"

namespace tavrin::app {

/**
 * Whether Wayland is the only platform asked for (-platform, else QT_QPA_PLATFORM) and libwayland will refuse it
 * without trying, which it says on a line of its own, past the toolkit's messages: no socket is handed over in
 * WAYLAND_SOCKET, and neither WAYLAND_DISPLAY (wayland-0 when unset) nor XDG_RUNTIME_DIR, where that display's
 * socket would be, is an absolute path. Read it before the toolkit takes its options out of argv.
 *
 *     -platform wayland, XDG_RUNTIME_DIR unset                            true
 *     -platform wayland, XDG_RUNTIME_DIR unset, WAYLAND_DISPLAY=/run/w    false
 *     -platform "wayland;xcb", XDG_RUNTIME_DIR unset                      false: X11 may still open
 */
bool waylandRefusedBeforeTrying(int argc, char** argv, const DisplayEnvironment& environment);

}  // namespace tavrin::app
