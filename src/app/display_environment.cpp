#include "app/display_environment.h"

#include <QtGlobal>

namespace tavrin::app {

DisplayEnvironment displayEnvironment() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariableIsSet("WAYLAND_SOCKET"), qgetenv("XDG_RUNTIME_DIR")};
}

}  // namespace tavrin::app
