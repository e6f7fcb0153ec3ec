#include "app/wayland_refusal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

#include "app/toolkit_arguments.h"

namespace tavrin::app {

namespace {

bool onlyWaylandAskedFor(int argc, char** argv) {
    const QStringList platforms = platformsAskedFor(argc, argv, qgetenv("QT_QPA_PLATFORM"));
    return !platforms.isEmpty() && std::all_of(platforms.begin(), platforms.end(), [](const QString& platform) {
        return platform.startsWith(QLatin1String("wayland"));
    });
}

bool isAbsolutePath(const QByteArray& path) {
    return path.startsWith('/');
}

}  // namespace

bool waylandRefusedBeforeTrying(int argc, char** argv) {
    return onlyWaylandAskedFor(argc, argv) && !qEnvironmentVariableIsSet("WAYLAND_SOCKET") &&
           !isAbsolutePath(qgetenv("WAYLAND_DISPLAY")) && !isAbsolutePath(qgetenv("XDG_RUNTIME_DIR"));
}

}  // namespace tavrin::app
