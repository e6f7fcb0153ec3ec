/*
 * Searches the screens, depths and visuals listed in the connection's setup data for an id, so no
 * request is sent to the server.
 */
#include "ui/shared/x11_visuals.h"

#include "ui/shared/x11_connection.h"

namespace tavrin::ui {
namespace {

bool screenOffers(const xcb_screen_t* screen, unsigned id) {
    // Visuals are grouped under their depth, so both levels are walked; a depth without visuals is
    // passed over.
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem > 0; xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0; xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == id) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool x11OffersVisual(unsigned id) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        // With no list to check against, no id is ruled out.
        return true;
    }
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0; xcb_screen_next(&screen)) {
        if (screenOffers(screen.data, id)) {
            return true;
        }
    }
    return false;
}

}  // namespace tavrin::ui
