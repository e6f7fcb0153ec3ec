#pragma once

// What the window system under a window test can do. The window tests run offscreen, on X11 and on Wayland under a
// headless compositor; some checks need what that compositor lacks.
#include <QGuiApplication>
#include <QInputDevice>
#include <QTest>
#include <algorithm>

/** Wayland without a seat, as a headless compositor runs: no keyboard focus, no clipboard, no menu grab. */
inline bool lacksASeat() {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        return false;
    }
    // The toolkit's stand-in devices, made for synthetic events, belong to no seat.
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::none_of(devices.begin(), devices.end(),
                        [](const QInputDevice* device) { return !device->seatName().isEmpty(); });
}

/** On Wayland the compositor places the windows, and no program may read the screen back. */
inline bool compositorOwnsTheScreen() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

#define TAVRIN_SKIP_WITHOUT_A_SEAT()                                                        \
    do {                                                                                    \
        if (lacksASeat()) {                                                                 \
            QSKIP("the compositor has no seat: no keyboard focus, clipboard or menu grab"); \
        }                                                                                   \
    } while (false)

#define TAVRIN_SKIP_WHERE_THE_COMPOSITOR_OWNS_THE_SCREEN()                                      \
    do {                                                                                        \
        if (compositorOwnsTheScreen()) {                                                        \
            QSKIP("the compositor places the windows and keeps the screen's pixels to itself"); \
        }                                                                                       \
    } while (false)
