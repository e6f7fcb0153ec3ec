/*
 * Turns what the server holds about windows into Qt lists, empty without an X connection. Values
 * read from a property that holds atoms can be passed on to the name lookup.
 */
#include "ui/shared/x11_properties.h"

#include <vector>

#include "ui/shared/x11_connection.h"

namespace tavrin::ui {

bool x11Connected() {
    return x11Connection() != nullptr;
}

QList<quint32> x11PropertyValues(WId window, const char* name) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return {};
    }
    // Any type is accepted, but propertyValues() still drops values that aren't 32 bits wide.
    const std::vector<uint32_t> values =
        propertyValues(connection, static_cast<xcb_window_t>(window), name, XCB_GET_PROPERTY_TYPE_ANY);
    return QList<quint32>(values.begin(), values.end());
}

QStringList x11AtomNames(const QList<quint32>& atoms) {
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr) {
        return {};
    }
    QStringList names;
    for (const quint32 atom : atoms) {
        // A failed lookup adds an empty string, so each name keeps its atom's index.
        const auto reply = owned(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
        names << (reply ? QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                              xcb_get_atom_name_name_length(reply.get()))
                        : QString());
    }
    return names;
}

}  // namespace tavrin::ui
