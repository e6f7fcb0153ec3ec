// Each window opens at its designed place when it fits there, and wholly on the screen otherwise: moved just
// enough, or to the screen's top-left corner when it is larger. CTest runs this on screens of 1280 x 800 and
// 1024 x 768 at the scales 1, 1.5 and 2.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/help/help_windows.h"
#include "ui/main/main_window.h"
#include "ui/shared/screen_place.h"
#include "window_system.h"

using namespace tavrin::ui;

namespace {

// The client areas' places as designed, in logical pixels.
const QRect kMainClientArea(239, 132, 578, 282);
const QRect kInstructionsClientArea(432, 199, 457, 121);
const QRect kAboutClientArea(363, 240, 207, 63);

// `window` lies on the screen, its frame included, at `designed` (its geometry as designed) when that fits.
void verifyPlaced(const QWidget* window, const QRect& designed) {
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
    if (area.contains(designedFrame)) {
        QCOMPARE(window->geometry(), designed);
    } else if (larger) {
        QCOMPARE(placed.topLeft(), area.topLeft());
    } else {
        // Moved just enough: on each side it ran over, it now meets the area's edge; elsewhere it did not move.
        QCOMPARE(placed.right() == area.right(), designedFrame.right() > area.right());
        QCOMPARE(placed.bottom() == area.bottom(), designedFrame.bottom() > area.bottom());
        if (designedFrame.right() <= area.right()) {
            QCOMPARE(placed.left(), designedFrame.left());
        }
        if (designedFrame.bottom() <= area.bottom()) {
            QCOMPARE(placed.top(), designedFrame.top());
        }
    }
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placeInsideMovesJustEnough_data();
    void placeInsideMovesJustEnough();
    void mainWindowOpensOnTheScreen();
    void helpWindowsOpenOnTheScreen();
};

void WindowPlacementTest::placeInsideMovesJustEnough_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("placed");
    const QRect area(0, 0, 1280, 800);
    QTest::addColumn<QRect>("area");
    QTest::newRow("fits: stays") << QRect(239, 113, 578, 301) << QPoint(239, 113) << area;
    QTest::newRow("touches the right edge: stays") << QRect(702, 0, 578, 301) << QPoint(702, 0) << area;
    QTest::newRow("past the right edge: moved left") << QRect(900, 113, 578, 301) << QPoint(702, 113) << area;
    QTest::newRow("past the bottom: moved up") << QRect(239, 600, 578, 301) << QPoint(239, 499) << area;
    QTest::newRow("past a corner: moved both ways") << QRect(900, 600, 578, 301) << QPoint(702, 499) << area;
    QTest::newRow("above and left: moved in") << QRect(-20, -5, 578, 301) << QPoint(0, 0) << area;
    QTest::newRow("wider than the area: top-left corner")
        << QRect(239, 113, 578, 301) << QPoint(0, 0) << QRect(0, 0, 512, 384);
    QTest::newRow("taller than the area: top-left corner")
        << QRect(239, 113, 578, 301) << QPoint(10, 20) << QRect(10, 20, 800, 300);
    QTest::newRow("area off the origin: kept inside it")
        << QRect(0, 0, 100, 50) << QPoint(1280, 24) << QRect(1280, 24, 1024, 744);
}

void WindowPlacementTest::placeInsideMovesJustEnough() {
    QFETCH(QRect, window);
    QFETCH(QPoint, placed);
    QFETCH(QRect, area);
    QCOMPARE(placeInside(window, area), placed);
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
