#include "ui/shared/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tavrin::ui {
namespace {

const QScreen* screenFor(const QRect& wanted) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Places `window`'s client area at `wanted`, or as near as keeps its frame, as far as it is known, on `screen`.
void placeFrame(QWidget* window, const QRect& wanted, const QScreen* screen) {
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QPoint corner = placeInside(wanted.marginsAdded(frame), screen->availableGeometry());
    // setGeometry, unlike move, places the client area rather than the frame.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), wanted.size()));
}

// The window system tells the frame's size only once the window shows: a title bar that it puts above the top
// of the screen is brought back once, before the user sees it, unless the window has been moved since.
class FrameKeeper : public QObject {
  public:
    // `window`, just placed, whose client area is `size`: what the window reports back may round it.
    FrameKeeper(QWidget* window, QSize size)
        : QObject(window), m_window(window), m_placed(window->geometry().topLeft(), size) {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            const QScreen* screen = screenFor(m_placed);
            if (screen != nullptr && !m_window->windowHandle()->frameMargins().isNull() &&
                m_window->geometry().topLeft() == m_placed.topLeft()) {
                placeFrame(m_window, m_placed, screen);
            }
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* m_window;
    QRect m_placed;
};

}  // namespace

QPoint placeInside(const QRect& window, const QRect& area) {
    if (window.width() > area.width() || window.height() > area.height()) {
        return area.topLeft();
    }
    return {std::clamp(window.left(), area.left(), area.right() - window.width() + 1),
            std::clamp(window.top(), area.top(), area.bottom() - window.height() + 1)};
}

void placeOnScreen(QWidget* window, const QRect& wanted) {
    const QScreen* screen = screenFor(wanted);
    if (screen == nullptr) {
        window->setGeometry(wanted);
        return;
    }
    window->winId();  // its window, whose frame the window system may already tell
    placeFrame(window, wanted, screen);
    new FrameKeeper(window, wanted.size());
}

}  // namespace tavrin::ui
