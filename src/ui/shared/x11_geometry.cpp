#include "ui/shared/x11_geometry.h"

#include <QWindow>
#include <cstddef>
#include <vector>

#include "ui/shared/x11_connection.h"

namespace tavrin::ui {
namespace {

const xcb_screen_t* defaultScreen(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

std::vector<uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window, const char* name) {
    return propertyValues(connection, window, name, XCB_ATOM_CARDINAL);
}

// The child of the root window that holds `window`, or `window` itself when it is one.
xcb_window_t topAncestor(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree || tree->parent == tree->root) {
            return window;
        }
        window = tree->parent;
    }
}

}  // namespace

std::optional<QRect> x11RootGeometry() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = defaultScreen(connection);
    return QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

std::optional<QRect> x11WorkArea() {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t root = defaultScreen(connection)->root;
    const std::vector<uint32_t> current = cardinals(connection, root, "_NET_CURRENT_DESKTOP");
    const std::size_t desktop = current.empty() ? 0 : current.front();
    // x, y, width and height for each desktop
    const std::vector<uint32_t> areas = cardinals(connection, root, "_NET_WORKAREA");
    if (desktop >= areas.size() / 4) {
        return std::nullopt;
    }
    const uint32_t* area = &areas[desktop * 4];
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

std::optional<QMargins> x11FrameExtents(const QWindow* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window->handle() == nullptr) {
        return std::nullopt;
    }
    const std::vector<uint32_t> extents =
        cardinals(connection, static_cast<xcb_window_t>(window->winId()), "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

std::optional<QRect> x11ShownFrame(WId window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_window_t frame = topAncestor(connection, static_cast<xcb_window_t>(window));
    const auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

}  // namespace tavrin::ui
