#pragma once

// What the X server holds about a window, read back past the toolkit: the window manager acts on these properties and
// on the frame it puts around the window, not on what the toolkit remembers having asked for.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "ui/shared/x11_connection.h"

namespace x11 {

using tavrin::ui::owned;

/** The X server the window tests run on, or nullptr when they run on another platform. */
inline xcb_connection_t* connection() {
    return tavrin::ui::x11Connection();
}

inline xcb_window_t id(const QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}

inline xcb_atom_t atom(const char* name) {
    return tavrin::ui::internAtom(connection(), name);
}

inline QString atomName(xcb_atom_t atom) {
    const auto reply = owned(xcb_get_atom_name_reply(connection(), xcb_get_atom_name(connection(), atom), nullptr));
    return reply ? QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()))
                 : QString();
}

/** The 32-bit values of `window`'s property `name`, of any type: none when the window lacks it. */
inline QList<quint32> values(const QWidget* window, const char* name) {
    const auto cookie = xcb_get_property(connection(), 0, id(window), atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const auto reply = owned(xcb_get_property_reply(connection(), cookie, nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QList<quint32>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

/** The names of the atoms in `window`'s property `name`, such as `_NET_WM_STATE`. */
inline QStringList atomNames(const QWidget* window, const char* name) {
    QStringList names;
    for (const quint32 value : values(window, name)) {
        names << atomName(value);
    }
    return names;
}

/**
 * What the X server shows of `window`, in device pixels, border included: its ancestor below the root, which is the
 * window manager's frame, or the window itself where none runs.
 */
inline QRect frameGeometry(const QWidget* window) {
    xcb_window_t frame = id(window);
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(connection(), xcb_query_tree(connection(), frame), nullptr));
        if (!tree || tree->parent == tree->root) {
            break;
        }
        frame = tree->parent;
    }
    const auto geometry = owned(xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), frame), nullptr));
    if (!geometry) {
        return {};
    }
    const int border = geometry->border_width;
    return {geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border};
}

/** Where the window manager's frame around `window` lies on the root window. */
inline QPoint framePosition(const QWidget* window) {
    return frameGeometry(window).topLeft();
}

}  // namespace x11
