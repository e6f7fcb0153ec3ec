#pragma once

// What the X server holds about a window, read back past the toolkit: the window manager acts on these properties,
// not on what the toolkit remembers having asked for. Each is empty off X11.
#include <QtGui/qwindowdefs.h>
#include <QList>
#include <QStringList>

namespace tavrin::ui {

/** Whether the application is connected to an X server, which the reads below ask. */
bool x11Connected();

/** The 32-bit values of `window`'s property `name`, of any type: none when the window lacks it. */
QList<quint32> x11PropertyValues(WId window, const char* name);

/** The names of `atoms`, such as a `_NET_WM_STATE` property's values; an empty name for an atom the server lacks. */
QStringList x11AtomNames(const QList<quint32>& atoms);

}  // namespace tavrin::ui
