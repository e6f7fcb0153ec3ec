#pragma once

#include <QString>
#include <QWidget>

namespace tavrin::ui {

/** The control of the main window's layout named `name` under `client`, or nullptr while it is not built yet. */
template <class Widget = QWidget>
Widget* builtControl(const QWidget* client, const char* name) {
    return client->findChild<Widget*>(QString::fromUtf8(name));
}

/** The control of the main window's layout named `name` under `client`, which is built. */
template <class Widget = QWidget>
Widget* namedControl(const QWidget* client, const char* name) {
    auto* found = builtControl<Widget>(client, name);
    Q_ASSERT(found);
    return found;
}

}  // namespace tavrin::ui
