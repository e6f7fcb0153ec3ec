#include "app/displays_tried.h"

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

#include "app/start_texts.h"
#include "app/toolkit_arguments.h"

namespace tavrin::app {

namespace {

bool asksFor(const QStringList& platforms, QLatin1String prefix) {
    return std::any_of(platforms.begin(), platforms.end(),
                       [prefix](const QString& platform) { return platform.startsWith(prefix); });
}

}  // namespace

QString describeDisplaysTried(int argc, char** argv, const DisplayEnvironment& environment) {
    const QStringList platforms = platformsAskedFor(argc, argv, environment.platform);
    // Unasked, the toolkit tries Wayland and then X11.
    const bool x11 = platforms.isEmpty() || asksFor(platforms, QLatin1String("xcb"));
    const bool wayland = asksFor(platforms, QLatin1String("wayland"));
    const QString xDisplay =
        QString::fromLocal8Bit(toolkitOptionValue("display", argc, argv).value_or(environment.xDisplay));
    QString waylandDisplay = environment.waylandDisplay;
    if (waylandDisplay.isEmpty() && wayland) {
        waylandDisplay = QStringLiteral("wayland-0");  // where a Wayland client looks when none is set
    }

    QStringList tried;
    if (x11 && !xDisplay.isEmpty()) {
        tried.append(quoted(xDisplay));
    }
    if ((wayland || platforms.isEmpty()) && !waylandDisplay.isEmpty()) {
        tried.append(quoted(waylandDisplay));
    }
    if (tried.size() == 1) {
        //: After "tavrin: ", then the sentence that Tavrin needs a desktop; %1 is the display, in quotes.
        return startText(QT_TRANSLATE_NOOP("Start", "cannot open the display %1")).arg(tried.constFirst());
    }
    if (tried.size() == 2) {
        //: After "tavrin: "; %1 is the X display, %2 the Wayland display, each in quotes.
        return startText(QT_TRANSLATE_NOOP("Start", "cannot open the displays %1 and %2"))
            .arg(tried.constFirst(), tried.constLast());
    }
    if (!platforms.isEmpty() && !x11 && !wayland) {
        //: After "tavrin: "; %1 is the toolkit's platform plugin asked for, in quotes, as 'eglfs'.
        return startText(QT_TRANSLATE_NOOP("Start", "cannot start the platform %1")).arg(quoted(platforms.join(u';')));
    }
    //: After "tavrin: "; DISPLAY and WAYLAND_DISPLAY are the environment variables' names.
    return startText(QT_TRANSLATE_NOOP("Start", "no display is set (DISPLAY or WAYLAND_DISPLAY)"));
}

}  // namespace tavrin::app
