#include "ui/help/help_windows.h"

#include <QPointer>

#include "ui/help/about_window.h"
#include "ui/help/instructions_window.h"

namespace tavrin::ui {
namespace {

QPointer<QWidget>& instructionsSlot() {
    static QPointer<QWidget> window;
    return window;
}

QPointer<QWidget>& aboutSlot() {
    static QPointer<QWidget> window;
    return window;
}

// A closed window is hidden at once but deleted only later; it counts as gone from the moment it closes.
QWidget* openOne(const QPointer<QWidget>& slot) {
    return slot && slot->isVisible() ? slot.data() : nullptr;
}

void bringToFront(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

template <typename Window>
void showOnce(QPointer<QWidget>& slot) {
    if (openOne(slot) == nullptr) {
        slot = new Window;
    }
    bringToFront(slot);
}

}  // namespace

void showInstructionsWindow() {
    showOnce<InstructionsWindow>(instructionsSlot());
}

void showAboutWindow() {
    showOnce<AboutWindow>(aboutSlot());
}

QWidget* instructionsWindow() {
    return openOne(instructionsSlot());
}

QWidget* aboutWindow() {
    return openOne(aboutSlot());
}

}  // namespace tavrin::ui
