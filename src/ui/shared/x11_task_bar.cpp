#include "ui/shared/x11_task_bar.h"

#include <QWidget>
#include <cstdint>
#include <optional>

#include "ui/shared/x11_connection.h"

namespace tavrin::ui {
namespace {

struct SkipTaskBarAtoms {
    xcb_atom_t state;
    xcb_atom_t skipTaskBar;
};

// The window-state property and its "not in the task bar" value, or none where the server cannot name them.
std::optional<SkipTaskBarAtoms> skipTaskBarAtoms(xcb_connection_t* connection) {
    const SkipTaskBarAtoms atoms{internAtom(connection, "_NET_WM_STATE"),
                                 internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR")};
    if (atoms.state == XCB_ATOM_NONE || atoms.skipTaskBar == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    return atoms;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A mapped window's state belongs to the window manager, which takes changes as requests sent to the root window.
void askToDropState(xcb_connection_t* connection, xcb_window_t window, const SkipTaskBarAtoms& atoms) {
    constexpr uint32_t kRemove = 0;
    constexpr uint32_t kFromAnApplication = 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms.state;
    request.data.data32[0] = kRemove;
    request.data.data32[1] = atoms.skipTaskBar;
    request.data.data32[3] = kFromAnApplication;
    xcb_send_event(connection, 0, rootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
}

}  // namespace

void x11KeepOutOfTaskBar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const std::optional<SkipTaskBarAtoms> atoms = skipTaskBarAtoms(connection);
    if (!atoms) {
        return;
    }
    // Set on the unmapped window: Qt adds its own states to this property when it maps the window, and a
    // mapped window would need a request to the window manager instead.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atoms->state,
                        XCB_ATOM_ATOM, 32, 1, &atoms->skipTaskBar);
}

void x11PutInTaskBar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Qt makes every tool window it maps transient for a window, its own leader at least, and window managers
    // leave transient windows out of the task bar.
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    if (const std::optional<SkipTaskBarAtoms> atoms = skipTaskBarAtoms(connection)) {
        askToDropState(connection, id, *atoms);
    }
    xcb_flush(connection);
}

}  // namespace tavrin::ui
