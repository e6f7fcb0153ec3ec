#pragma once

// What the X server holds about a window, read back past the toolkit through the program's own X11 readers: the
// window manager acts on these properties and on the frame it puts around the window, not on what the toolkit
// remembers having asked for. Off X11 each read is empty.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "ui/shared/x11_geometry.h"
#include "ui/shared/x11_properties.h"

namespace x11 {

/** Whether the window tests run on an X server that the program reads. */
inline bool connected() {
    return tavrin::ui::x11Connected();
}

/** The 32-bit values of `window`'s property `name`, of any type: none when the window lacks it. */
inline QList<quint32> values(const QWidget* window, const char* name) {
    return tavrin::ui::x11PropertyValues(window->winId(), name);
}

/** The names of the atoms in `window`'s property `name`, such as `_NET_WM_STATE`. */
inline QStringList atomNames(const QWidget* window, const char* name) {
    return tavrin::ui::x11AtomNames(values(window, name));
}

/** What the X server shows of `window`, in device pixels, border included: the window manager's frame. */
inline QRect frameGeometry(const QWidget* window) {
    return tavrin::ui::x11ShownFrame(window->winId()).value_or(QRect());
}

/** Where the window manager's frame around `window` lies on the root window. */
inline QPoint framePosition(const QWidget* window) {
    return frameGeometry(window).topLeft();
}

}  // namespace x11
