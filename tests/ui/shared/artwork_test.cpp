#include <QtTest>

#include "ui/shared/artwork.h"

using namespace tavrin::ui;

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    void logoKeepsItsLogicalSize_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("devicePixels");
        QTest::newRow("ratio 1 uses the 75-pixel bitmap") << 1.0 << 75;
        QTest::newRow("ratio 1.5 uses the sharper 150-pixel bitmap") << 1.5 << 150;
        QTest::newRow("ratio 2 uses the 150-pixel bitmap") << 2.0 << 150;
    }

    void logoKeepsItsLogicalSize() {
        QFETCH(qreal, ratio);
        QFETCH(int, devicePixels);
        const QPixmap logo = logoPixmap(ratio);
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.size(), QSize(devicePixels, devicePixels));
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(kLogoSize, kLogoSize));
    }

    void logoBlendsWithTheWindow() {
        // Transparent corners let the dark blue through; the clock face in the middle is opaque.
        const QImage logo = logoPixmap(1.0).toImage();
        QCOMPARE(qAlpha(logo.pixel(0, 74)), 0);
        QCOMPARE(qAlpha(logo.pixel(37, 47)), 255);
    }

    void iconOffersEachBitmapSize() {
        const QIcon icon = appIcon();
        for (const int size : {32, 64, 128}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            // An exact bitmap, not a scaled neighbour: its corner is as transparent as the artwork's.
            const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
            QCOMPARE(pixmap.size(), QSize(size, size));
            QCOMPARE(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
        }
    }

    // The bitmaps are decoded on first use; what they give must be what a QIcon of the same files gives.
    void iconDrawsAsItsFilesWould() {
        QIcon files;
        for (const int size : {32, 64, 128}) {
            files.addFile(QStringLiteral(":/tavrin/art/icon-%1.png").arg(size), QSize(size, size));
        }
        const QIcon icon = appIcon();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (const QSize size : {QSize(16, 16), QSize(33, 33), QSize(64, 40), QSize(100, 100), QSize(256, 256)}) {
                const QString row = QStringLiteral("mode %1, %2x%3").arg(mode).arg(size.width()).arg(size.height());
                QCOMPARE(icon.actualSize(size, mode), files.actualSize(size, mode));
                for (const qreal ratio : {1.0, 1.5, 2.0}) {
                    const QPixmap expected = files.pixmap(size, ratio, mode);
                    const QPixmap pixmap = icon.pixmap(size, ratio, mode);
                    QVERIFY2(pixmap.toImage() == expected.toImage(), qPrintable(row));
                    QCOMPARE(pixmap.devicePixelRatio(), expected.devicePixelRatio());
                }
            }
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
