#include "ui/help/help_windows.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "ui/help/about_window.h"
#include "ui/help/fixed_window.h"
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

// Set before the window first shows: Wayland takes the owner only when the window's surface is made.
void belongTo(QWidget* window, const QWidget* owner) {
    QWindow* ownerWindow = owner ? owner->window()->windowHandle() : nullptr;
    if (ownerWindow != nullptr) {
        window->winId();  // makes the window's own handle
        window->windowHandle()->setTransientParent(ownerWindow);
    }
}

void showOnce(QPointer<QWidget>& slot, const QWidget* owner, QWidget* (*make)()) {
    if (openOne(slot) == nullptr) {
        slot = make();
        belongTo(slot, owner);
    }
    bringToFront(slot);
}

}  // namespace

void showInstructionsWindow(QWidget* owner) {
    showOnce(instructionsSlot(), owner, makeInstructionsWindow);
}

void showAboutWindow(QWidget* owner) {
    showOnce(aboutSlot(), owner, makeAboutWindow);
}

void releaseHelpWindows() {
    for (QWidget* window : {instructionsWindow(), aboutWindow()}) {
        if (window != nullptr) {
            makeOrdinaryWindow(window);
        }
    }
}

QWidget* instructionsWindow() {
    return openOne(instructionsSlot());
}

QWidget* aboutWindow() {
    return openOne(aboutSlot());
}

}  // namespace tavrin::ui
