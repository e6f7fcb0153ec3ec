#include "app/x11_visual.h"

#include <QByteArray>
#include <climits>

#include "app/toolkit_arguments.h"

#ifdef TAVRIN_HAVE_XCB
#include "ui/shared/x11_connection.h"
#endif

namespace tavrin::app {

std::optional<unsigned> visualAskedFor(int argc, char** argv) {
    const std::optional<QByteArray> asked = toolkitOptionValue("visual", argc, argv);
    if (!asked) {
        return std::nullopt;
    }
    bool ok = false;
    const unsigned id = asked->toUInt(&ok, 0);
    // The toolkit takes UINT_MAX, like text that is no number, for "no visual asked for".
    if (!ok || id == UINT_MAX) {
        return std::nullopt;
    }
    return id;
}

#ifdef TAVRIN_HAVE_XCB
namespace {

bool screenOffers(const xcb_screen_t* screen, unsigned id) {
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
    xcb_connection_t* connection = ui::x11Connection();
    if (connection == nullptr) {
        return true;
    }
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0; xcb_screen_next(&screen)) {
        if (screenOffers(screen.data, id)) {
            return true;
        }
    }
    return false;
}
#else
bool x11OffersVisual(unsigned /*id*/) {
    return true;
}
#endif

}  // namespace tavrin::app
