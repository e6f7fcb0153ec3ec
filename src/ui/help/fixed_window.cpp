#include "ui/help/fixed_window.h"

#include <QWidget>

#include "ui/help/task_bar.h"
#include "ui/shared/look.h"
#include "ui/shared/screen_place.h"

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
    keepOutOfTaskBar(window);
}

}  // namespace tavrin::ui
