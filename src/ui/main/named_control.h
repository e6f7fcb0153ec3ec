#pragma once

#include <QString>
#include <QWidget>

namespace tavrin::ui {

/** The control of the main window's layout named `name` under `client`; every such name exists. */
template <class Widget = QWidget>
Widget* namedControl(const QWidget* client, const char* name) {
    auto* found = client->findChild<Widget*>(QString::fromUtf8(name));
    Q_ASSERT(found);
    return found;
}

}  // namespace tavrin::ui
