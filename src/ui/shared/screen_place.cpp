#include "ui/shared/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/shared/device_place.h"
#include "ui/shared/x11_geometry.h"

namespace tavrin::ui {
namespace {

const QScreen* screenFor(const QRect& wanted) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Logical positions on a screen start from its origin, which is the same in device pixels.
DeviceScale deviceScale(const QScreen* screen) {
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

// The screen's available area in device pixels. The toolkit rounds it up or down to logical pixels; X11 tells
// it exactly when the screen is the whole X screen.
QRect deviceArea(const QScreen* screen, const DeviceScale& scale) {
    const std::optional<QRect> root = x11RootGeometry();
    if (root && screen->geometry() == QRect(root->topLeft(), root->size() * (1.0 / scale.ratio))) {
        return root->intersected(x11WorkArea().value_or(*root));
    }
    return scale.innerDeviceRect(screen->availableGeometry());
}

// The window's frame in device pixels, as far as it is known: the toolkit rounds it to logical pixels.
QMargins deviceFrame(const QWidget* window, const DeviceScale& scale) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr) {
        return {};
    }
    return x11FrameExtents(handle).value_or(handle->frameMargins() * scale.ratio);
}

// Places `window`'s client area at `wanted`, or as near as keeps its frame, as far as it is known, on `screen`.
void placeFrame(QWidget* window, const QRect& wanted, const QScreen* screen) {
    const DeviceScale scale = deviceScale(screen);
    const QPoint corner = placeInside(wanted, deviceFrame(window, scale), deviceArea(screen, scale), scale);
    // setGeometry, unlike move, places the client area rather than the frame.
    window->setGeometry(QRect(corner, wanted.size()));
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
            if (screen != nullptr && !deviceFrame(m_window, deviceScale(screen)).isNull() &&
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
