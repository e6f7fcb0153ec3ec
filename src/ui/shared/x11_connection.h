#pragma once

// Only built where xcb is found (TAVRIN_HAVE_XCB): the few X11 properties the toolkit neither sets nor tells.
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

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

}  // namespace tavrin::ui
