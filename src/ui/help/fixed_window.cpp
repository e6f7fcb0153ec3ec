#include "ui/help/fixed_window.h"

#include <QWidget>
#include <QWindow>

#include "ui/shared/look.h"
#include "ui/shared/screen_place.h"
#include "ui/shared/windows_task_bar.h"
#include "ui/shared/x11_task_bar.h"

namespace tavrin::ui {

void setUpFixedWindow(QWidget* window, const char* name, const QString& caption, TwipsRect clientArea) {
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose);
    applyWindowLook(window);
    const QRect place = twipsRect(clientArea);
    window->setFixedSize(place.size());
    placeOnScreen(window, place);
    x11KeepOutOfTaskBar(window);
}

void makeOrdinaryWindow(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr) {
        return;
    }
    // QWidget::setWindowFlags would hide the window and show it again, moved by its frame: the flags go to the
    // window as it is, and the widget is only told of them.
    const Qt::WindowFlags flags = (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window;
    // Before the toolkit's own change of the style, which keeps the frame and so shrinks the client area.
    windowsPutInTaskBar(window);
    window->overrideWindowFlags(flags);
    handle->setTransientParent(nullptr);
    handle->setFlags(flags);
    x11PutInTaskBar(window);
}

}  // namespace tavrin::ui
