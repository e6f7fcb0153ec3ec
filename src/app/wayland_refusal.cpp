#include "app/wayland_refusal.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "app/toolkit_arguments.h"

namespace tavrin::app {

namespace {

bool onlyWaylandAskedFor(int argc, char** argv, const QByteArray& fromEnvironment) {
    const QStringList platforms = platformsAskedFor(argc, argv, fromEnvironment);
    return !platforms.isEmpty() && std::all_of(platforms.begin(), platforms.end(), [](const QString& platform) {
        return platform.startsWith(QLatin1String("wayland"));
    });
}

}  // namespace

bool waylandRefusedBeforeTrying(int argc, char** argv, const DisplayEnvironment& environment) {
    // libwayland takes a display or a runtime folder only as an absolute path.
    return onlyWaylandAskedFor(argc, argv, environment.platform) && !environment.waylandSocket &&
           !environment.waylandDisplay.startsWith(u'/') && !environment.runtimeDir.startsWith('/');
}

}  // namespace tavrin::app
