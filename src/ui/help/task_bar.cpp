#include "ui/help/task_bar.h"

#include <QWidget>

#ifdef TAVRIN_HAVE_XCB
#include <cstdint>

#include "ui/shared/x11_connection.h"
#endif

namespace tavrin::ui {

#ifdef TAVRIN_HAVE_XCB
namespace {

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A mapped window's state belongs to the window manager, which takes changes as requests sent to the root window.
void askToDropState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state, xcb_atom_t dropped) {
    constexpr uint32_t kRemove = 0;
    constexpr uint32_t kFromAnApplication = 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = state;
    request.data.data32[0] = kRemove;
    request.data.data32[1] = dropped;
    request.data.data32[3] = kFromAnApplication;
    xcb_send_event(connection, 0, rootOf(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
}

}  // namespace

void keepOutOfTaskBar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE) {
        return;
    }
    // Set on the unmapped window: Qt adds its own states to this property when it maps the window, and a
    // mapped window would need a request to the window manager instead.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
}

void putInTaskBar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Qt makes every tool window it maps transient for a window, its own leader at least, and window managers
    // leave transient windows out of the task bar.
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state != XCB_ATOM_NONE && skipTaskBar != XCB_ATOM_NONE) {
        askToDropState(connection, id, state, skipTaskBar);
    }
    xcb_flush(connection);
}

#else

void keepOutOfTaskBar(QWidget* /*window*/) {}

void putInTaskBar(QWidget* /*window*/) {}

#endif

}  // namespace tavrin::ui
