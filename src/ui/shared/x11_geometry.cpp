#include "ui/shared/x11_geometry.h"

#ifdef TAVRIN_HAVE_XCB
#include <QWindow>
#include <cstddef>
#include <vector>

#include "ui/shared/x11_connection.h"
#endif

namespace tavrin::ui {

#ifdef TAVRIN_HAVE_XCB
namespace {

const xcb_screen_t* defaultScreen(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// The CARDINALs of `window`'s property `name`, up to the first thousand.
std::vector<quint32> cardinals(xcb_connection_t* connection, xcb_window_t window, const char* name) {
    const xcb_atom_t atom = internAtom(connection, name, /*onlyIfExists=*/true);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    const auto property = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1000), nullptr));
    if (!property || property->format != 32) {
        return {};
    }
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    return {values, values + xcb_get_property_value_length(property.get()) / 4};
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
    const std::vector<quint32> current = cardinals(connection, root, "_NET_CURRENT_DESKTOP");
    const std::size_t desktop = current.empty() ? 0 : current.front();
    // x, y, width and height for each desktop
    const std::vector<quint32> areas = cardinals(connection, root, "_NET_WORKAREA");
    if (desktop >= areas.size() / 4) {
        return std::nullopt;
    }
    const quint32* area = &areas[desktop * 4];
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                 static_cast<int>(area[3]));
}

std::optional<QMargins> x11FrameExtents(const QWindow* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr || window->handle() == nullptr) {
        return std::nullopt;
    }
    const std::vector<quint32> extents =
        cardinals(connection, static_cast<xcb_window_t>(window->winId()), "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) {
        return std::nullopt;
    }
    // left, right, top, bottom
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

#else

std::optional<QRect> x11RootGeometry() {
    return std::nullopt;
}

std::optional<QRect> x11WorkArea() {
    return std::nullopt;
}

std::optional<QMargins> x11FrameExtents(const QWindow* /*window*/) {
    return std::nullopt;
}

#endif

}  // namespace tavrin::ui
