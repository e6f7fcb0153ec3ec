#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin::app {

/** What the environment says of the display to open, each variable as set, empty (or false) where unset. */
struct DisplayEnvironment {
    QByteArray platform = {};     // QT_QPA_PLATFORM
    QByteArray xDisplay = {};     // DISPLAY
    QString waylandDisplay = {};  // WAYLAND_DISPLAY
    bool waylandSocket = false;   // whether WAYLAND_SOCKET is set, a socket handed over
    QByteArray runtimeDir = {};   // XDG_RUNTIME_DIR
};

/** This process's. */
DisplayEnvironment displayEnvironment();

}  // namespace tavrin::app
