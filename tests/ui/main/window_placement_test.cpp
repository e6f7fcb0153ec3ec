// Each window opens at its designed place when it fits there, and wholly on the screen otherwise, to the device
// pixel and frame included: moved just enough, or to the screen's top-left corner when it is larger. CTest runs
// this offscreen and on X11 under a window manager, on screens of 1280 x 800 and 1024 x 768 at the scales 1, 1.5
// and 2.
#include <QAction>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <cstdlib>

#include "ui/help/help_windows.h"
#include "ui/main/main_window.h"
#include "ui/shared/device_place.h"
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
    void placeInsideMovesJustEnough_data();
    void placeInsideMovesJustEnough();
    void innerDeviceRectHoldsWhatTheScreenSurelyHas_data();
    void innerDeviceRectHoldsWhatTheScreenSurelyHas();
    void mainWindowOpensOnTheScreen();
    void helpWindowsOpenOnTheScreen();
};

void WindowPlacementTest::placeInsideMovesJustEnough_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("placed");
    const QRect area(0, 0, 1280, 800);
    const QMargins none;
    const QMargins titleBar(1, 20, 1, 1);
    QTest::newRow("fits: stays") << QRect(239, 113, 578, 301) << none << area << 1.0 << QPoint(239, 113);
    QTest::newRow("touches the right edge: stays") << QRect(702, 0, 578, 301) << none << area << 1.0 << QPoint(702, 0);
    QTest::newRow("past the right edge: moved left")
        << QRect(900, 113, 578, 301) << none << area << 1.0 << QPoint(702, 113);
    QTest::newRow("past the bottom: moved up") << QRect(239, 600, 578, 301) << none << area << 1.0 << QPoint(239, 499);
    QTest::newRow("past a corner: moved both ways")
        << QRect(900, 600, 578, 301) << none << area << 1.0 << QPoint(702, 499);
    QTest::newRow("above and left: moved in") << QRect(-20, -5, 578, 301) << none << area << 1.0 << QPoint(0, 0);
    QTest::newRow("wider than the area: top-left corner")
        << QRect(239, 113, 578, 301) << none << QRect(0, 0, 512, 384) << 1.0 << QPoint(0, 0);
    QTest::newRow("taller than the area: top-left corner")
        << QRect(239, 113, 578, 301) << none << QRect(10, 20, 800, 300) << 1.0 << QPoint(10, 20);
    QTest::newRow("area off the origin: kept inside it")
        << QRect(0, 0, 100, 50) << none << QRect(1280, 24, 1024, 744) << 1.0 << QPoint(1280, 24);
    QTest::newRow("frame past the top: client moved below the title bar")
        << QRect(239, 10, 578, 282) << titleBar << area << 1.0 << QPoint(239, 20);
    // At 1.5 the toolkit rounds position and size on their own: at x = 225, 457 wide ends at device pixel 1023,
    // and its frame at 1024, one past a 1024-pixel screen.
    QTest::newRow("1.5: framed window kept off the last device pixel")
        << QRect(432, 199, 457, 121) << titleBar << QRect(0, 0, 1024, 768) << 1.5 << QPoint(224, 199);
    QTest::newRow("1.5: moved left until its device edge meets the screen's")
        << QRect(239, 113, 578, 282) << none << QRect(0, 0, 1024, 768) << 1.5 << QPoint(104, 113);
    QTest::newRow("1.5: moved up, frame included")
        << QRect(100, 500, 200, 100) << titleBar << QRect(0, 0, 1024, 768) << 1.5 << QPoint(100, 411);
    QTest::newRow("1.5: title bar kept below the screen's top")
        << QRect(100, 5, 200, 100) << titleBar << QRect(0, 0, 1024, 768) << 1.5 << QPoint(100, 13);
    QTest::newRow("1.5: frame ends on the screen's last device pixel: stays")
        << QRect(224, 199, 457, 121) << titleBar << QRect(0, 0, 1024, 768) << 1.5 << QPoint(224, 199);
    QTest::newRow("1.5: no logical place fits to the pixel: frame meets the area's start")
        << QRect(300, 40, 681, 100) << titleBar << QRect(0, 0, 1024, 768) << 1.5 << QPoint(1, 40);
    QTest::newRow("2: moved left by whole device pixels")
        << QRect(239, 113, 578, 282) << titleBar << area << 2.0 << QPoint(61, 113);
}

void WindowPlacementTest::placeInsideMovesJustEnough() {
    QFETCH(QRect, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(qreal, scale);
    QFETCH(QPoint, placed);
    QCOMPARE(placeInside(client, frame, area, DeviceScale{{0, 0}, scale}), placed);
}

void WindowPlacementTest::innerDeviceRectHoldsWhatTheScreenSurelyHas_data() {
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("device");
    QTest::newRow("1: the same pixels") << QRect(0, 24, 1280, 776) << QPoint(0, 0) << 1.0 << QRect(0, 24, 1280, 776);
    QTest::newRow("1.5: 683 rounded up from 1024")
        << QRect(0, 0, 683, 512) << QPoint(0, 0) << 1.5 << QRect(0, 0, 1024, 768);
    QTest::newRow("1.5: 853 from 1279 or 1280")
        << QRect(0, 0, 853, 533) << QPoint(0, 0) << 1.5 << QRect(0, 0, 1279, 799);
    QTest::newRow("1.5: below a panel") << QRect(0, 20, 683, 492) << QPoint(0, 0) << 1.5 << QRect(0, 30, 1024, 738);
    QTest::newRow("1.5: a second screen's own origin")
        << QRect(1024, 0, 683, 512) << QPoint(1024, 0) << 1.5 << QRect(1024, 0, 1024, 768);
    QTest::newRow("2: 640 from 1279 or 1280") << QRect(0, 0, 640, 400) << QPoint(0, 0) << 2.0 << QRect(0, 0, 1279, 799);
}

void WindowPlacementTest::innerDeviceRectHoldsWhatTheScreenSurelyHas() {
    QFETCH(QRect, logical);
    QFETCH(QPoint, origin);
    QFETCH(qreal, scale);
    QFETCH(QRect, device);
    QCOMPARE(DeviceScale({origin, scale}).innerDeviceRect(logical), device);
}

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
