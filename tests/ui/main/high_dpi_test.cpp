// At scale 2 the window keeps its logical layout while every bitmap has twice the pixels.
#include <QScreen>
#include <QTest>

#include "main_window_driver.h"
#include "ui/shared/artwork.h"

namespace {

// Set here rather than by CTest, so that the test runs by hand as it does there.
void scaleByTwo() {
    qputenv("QT_SCALE_FACTOR", "2");
}

}  // namespace

Q_CONSTRUCTOR_FUNCTION(scaleByTwo)

class HighDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0); }

    void layoutKeepsItsProportions() {
        // Logical pixels are 15 twips at every scale: Text1 at 240, 1560 twips, 1695 x 285.
        MainWindowDriver driver;
        QCOMPARE(driver.find("Text1")->geometry(), QRect(16, 104, 113, 19));
        QCOMPARE(driver.window->centralWidget()->size(), QSize(578, 282));
        QCOMPARE(driver.window->grab().size(), driver.window->size() * 2);
    }

    void logoIsDrawnFromTheSharpBitmap() {
        MainWindowDriver driver;
        const QImage drawn = driver.find("Image1")->grab().toImage();
        const QImage sharp = tavrin::ui::logoPixmap(2.0).toImage().convertToFormat(drawn.format());
        QCOMPARE(drawn.size(), QSize(150, 150));
        // Every opaque pixel matches the 150-pixel bitmap, which a scaled-up 75-pixel logo would blur.
        int compared = 0;
        for (int y = 0; y < sharp.height(); ++y) {
            for (int x = 0; x < sharp.width(); ++x) {
                if (qAlpha(sharp.pixel(x, y)) == 255) {
                    QCOMPARE(drawn.pixel(x, y), sharp.pixel(x, y));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > sharp.width() * sharp.height() / 4);
    }

    void iconHasABitmapForTheScale() {
        MainWindowDriver driver;
        QCOMPARE(driver.window->windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
