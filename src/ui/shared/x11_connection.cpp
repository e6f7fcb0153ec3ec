#include "ui/shared/x11_connection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <cstring>

namespace tavrin::ui {

xcb_connection_t* x11Connection() {
    // Other platforms may answer for X11 without being connected to a display.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name, bool onlyIfExists) {
    const auto cookie =
        xcb_intern_atom(connection, onlyIfExists ? 1 : 0, static_cast<uint16_t>(std::strlen(name)), name);
    const auto reply = owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> propertyValues(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                     xcb_atom_t type) {
    const xcb_atom_t atom = internAtom(connection, name, /*onlyIfExists=*/true);
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    const auto property = owned(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, atom, type, 0, 1024), nullptr));
    if (!property || property->format != 32) {
        return {};
    }
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    return {values, values + xcb_get_property_value_length(property.get()) / 4};
}

}  // namespace tavrin::ui
