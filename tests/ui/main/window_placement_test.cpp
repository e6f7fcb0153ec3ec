// Each window opens at its designed place when it fits there, and wholly on the screen otherwise, to the device
// pixel and frame included: moved just enough, or to the screen's top-left corner when it is larger. CTest runs
// this offscreen and on X11 under a window manager, on screens of 1280 x 800 and 1024 x 768 at the scales 1, 1.5
// and 2. The placement's arithmetic is tried once, without a display, in device_place_test.
#include <QAction>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <cstdlib>

#include "ui/help/help_windows.h"
#include "ui/main/main_window.h"
#include "ui/shared/x11_geometry.h"
#include "window_system.h"
#include "x11_window.h"

using namespace tavrin::ui;

namespace {

// The client areas' places as designed, in logical pixels.
const QRect kMainClientArea(239, 132, 578, 282);
const QRect kInstructionsClientArea(432, 199, 457, 121);
const QRect kAboutClientArea(363, 240, 207, 63);

// Whether the logical frame's edge meets the area's: at a scale other than 1 the toolkit rounds the screen and the
// frame to logical pixels, and a frame that meets the edge in device pixels may lie one logical pixel inside.
bool meetsTheEdge(int placedEdge, int areaEdge, qreal scale) {
    const int gap = std::abs(areaEdge - placedEdge);
    return gap == 0 || (scale != 1.0 && gap == 1);
}

// The frame once the window manager has put it where it stays: unchanged for a fifth of a second.
QRect settledX11Frame(const QWidget* window) {
    QRect frame = x11::frameGeometry(window);
    for (int unchanged = 0, tries = 0; unchanged < 10 && tries < 150; ++tries) {
        QTest::qWait(20);
        const QRect now = x11::frameGeometry(window);
        unchanged = now == frame ? unchanged + 1 : 0;
        frame = now;
    }
    return frame;
}

// On X11 the frame as shown, in device pixels, lies on the screen to the last pixel; where it was moved, it meets
// the edge it ran over within one logical pixel's step.
void verifyX11FrameOnTheScreen(const QWidget* window, const QRect& frame, bool pastRight, bool pastBottom) {
    const QRect screen = x11RootGeometry().value_or(QRect());
    const QString where = QStringLiteral("%1's frame: %2 x %3 at +%4+%5, on a %6 x %7 screen")
                              .arg(window->objectName())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(screen.width())
                              .arg(screen.height());
    // The client's device position moves in steps of the scale: a frame's edge meets the screen's within one.
    const int step = qCeil(window->devicePixelRatio());
    const auto meets = [step](int gap) { return gap >= 0 && gap < step; };
    if (frame.width() > screen.width() || frame.height() > screen.height()) {
        QVERIFY2(meets(frame.left() - screen.left()) && meets(frame.top() - screen.top()),
                 qPrintable(where + QStringLiteral(": not at the screen's top-left corner")));
        return;
    }
    QVERIFY2(screen.contains(frame), qPrintable(where + QStringLiteral(" lies partly off the screen")));
    QVERIFY2(!pastRight || meets(screen.right() - frame.right()),
             qPrintable(where + QStringLiteral(": moved too far")));
    QVERIFY2(!pastBottom || meets(screen.bottom() - frame.bottom()),
             qPrintable(where + QStringLiteral(": moved too far")));
}

// `window` lies on the screen, its frame included, at `designed` (its geometry as designed) when that fits.
void verifyPlaced(const QWidget* window, const QRect& designed) {
    // The window manager may still be framing the window, and the toolkit's frame with it.
    const bool x11 = x11::connected();
    const QRect shown = x11 ? settledX11Frame(window) : QRect();
    const QRect area = window->screen()->availableGeometry();
    const QRect placed = window->frameGeometry();
    const QMargins frame(window->geometry().left() - placed.left(), window->geometry().top() - placed.top(),
                         placed.right() - window->geometry().right(), placed.bottom() - window->geometry().bottom());
    const QRect designedFrame = designed.marginsAdded(frame);
    const bool larger = designedFrame.width() > area.width() || designedFrame.height() > area.height();
    QVERIFY2(larger || area.contains(placed),
             qPrintable(QStringLiteral("%1 at %2, %3 (%4 x %5) lies partly off the screen")
                            .arg(window->objectName())
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())));
    QCOMPARE(window->geometry().size(), designed.size());
    const qreal scale = window->devicePixelRatio();
    if (area.contains(designedFrame)) {
        QCOMPARE(window->geometry(), designed);
    } else if (larger) {
        QCOMPARE(placed.topLeft(), area.topLeft());
    } else {
        // Moved just enough: on each side it ran over, it now meets the area's edge; elsewhere it did not move.
        QCOMPARE(meetsTheEdge(placed.right(), area.right(), scale), designedFrame.right() > area.right());
        QCOMPARE(meetsTheEdge(placed.bottom(), area.bottom(), scale), designedFrame.bottom() > area.bottom());
        if (designedFrame.right() <= area.right()) {
            QCOMPARE(placed.left(), designedFrame.left());
        }
        if (designedFrame.bottom() <= area.bottom()) {
            QCOMPARE(placed.top(), designedFrame.top());
        }
    }
    if (x11) {
        verifyX11FrameOnTheScreen(window, shown, designedFrame.right() > area.right(),
                                  designedFrame.bottom() > area.bottom());
    }
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void mainWindowOpensOnTheScreen();
    void helpWindowsOpenOnTheScreen();
};

void WindowPlacementTest::mainWindowOpensOnTheScreen() {
    TAVRIN_SKIP_WHERE_THE_COMPOSITOR_OWNS_THE_SCREEN();
    MainWindow window{tavrin::NumberFormat{}};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int menuHeight = window.centralWidget()->mapTo(&window, QPoint(0, 0)).y();
    verifyPlaced(&window, kMainClientArea.adjusted(0, -menuHeight, 0, 0));
    QCOMPARE(window.centralWidget()->size(), kMainClientArea.size());
}

void WindowPlacementTest::helpWindowsOpenOnTheScreen() {
    TAVRIN_SKIP_WHERE_THE_COMPOSITOR_OWNS_THE_SCREEN();
    MainWindow window{tavrin::NumberFormat{}};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction*>(QStringLiteral("menuInstructions"))->trigger();
    window.findChild<QAction*>(QStringLiteral("menuAbout"))->trigger();
    verifyPlaced(instructionsWindow(), kInstructionsClientArea);
    verifyPlaced(aboutWindow(), kAboutClientArea);
    instructionsWindow()->close();
    aboutWindow()->close();
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
