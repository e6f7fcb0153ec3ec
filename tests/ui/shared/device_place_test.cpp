// Where a window goes so that it lies wholly inside the screen's area, to the device pixel, and which device pixels
// a screen's logical geometry surely covers: pure arithmetic, tried once without a display.
#include <QTest>

#include "ui/shared/device_place.h"

using namespace tavrin::ui;

class DevicePlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void placeInsideMovesJustEnough_data();
    void placeInsideMovesJustEnough();
    void innerDeviceRectHoldsWhatTheScreenSurelyHas_data();
    void innerDeviceRectHoldsWhatTheScreenSurelyHas();
};

void DevicePlaceTest::placeInsideMovesJustEnough_data() {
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

void DevicePlaceTest::placeInsideMovesJustEnough() {
    QFETCH(QRect, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(qreal, scale);
    QFETCH(QPoint, placed);
    QCOMPARE(placeInside(client, frame, area, DeviceScale{{0, 0}, scale}), placed);
}

void DevicePlaceTest::innerDeviceRectHoldsWhatTheScreenSurelyHas_data() {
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

void DevicePlaceTest::innerDeviceRectHoldsWhatTheScreenSurelyHas() {
    QFETCH(QRect, logical);
    QFETCH(QPoint, origin);
    QFETCH(qreal, scale);
    QFETCH(QRect, device);
    QCOMPARE(DeviceScale({origin, scale}).innerDeviceRect(logical), device);
}

QTEST_APPLESS_MAIN(DevicePlaceTest)
#include "device_place_test.moc"
