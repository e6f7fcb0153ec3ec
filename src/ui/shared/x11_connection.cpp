#include "ui/shared/x11_connection.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <cstdint>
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

}  // namespace tavrin::ui
