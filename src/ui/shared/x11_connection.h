#pragma once

// The X11 room's own helper, included by its x11_*.cpp files alone: elsewhere the X server is asked through their
// functions, which take and give Qt and standard types.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tavrin::ui {

/** A reply of the X server, which xcb allocates with malloc. */
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> owned(Reply* reply) {
    return {reply, &std::free};
}

/** The program's own connection to the X server, or null on any other platform (offscreen among them). */
xcb_connection_t* x11Connection();

/** The atom named `name`, or XCB_ATOM_NONE; with `onlyIfExists`, none is made for a name the server lacks. */
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false);

/**
 * The 32-bit values of `window`'s property `name` of type `type` (XCB_GET_PROPERTY_TYPE_ANY for any), up to the
 * first 1024: none when the window lacks it.
 */
std::vector<uint32_t> propertyValues(xcb_connection_t* connection, xcb_window_t window, const char* name,
                                     xcb_atom_t type);

}  // namespace tavrin::ui
