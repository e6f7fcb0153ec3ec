#include <QTest>

#include "app/scale_factors.h"

using tavrin::app::usableScaleFactors;

class ScaleFactorsTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsWhatTheToolkitCanLayOut_data() {
        QTest::addColumn<QString>("scaleFactor");
        QTest::addColumn<QString>("screenScaleFactors");
        QTest::addColumn<QString>("keptScaleFactor");
        QTest::addColumn<QString>("keptScreenScaleFactors");
        QTest::addColumn<QStringList>("dropped");  // the values each warning quotes
        const auto row = [](const char* name, const QString& scale, const QString& screens, const QString& keptScale,
                            const QString& keptScreens, const QStringList& dropped) {
            QTest::newRow(name) << scale << screens << keptScale << keptScreens << dropped;
        };
        row("none set", "", "", "", "", {});
        row("both usable", "2", "1.5;name=0.5", "2", "1.5;name=0.5", {});
        row("the limits", "0.25", "8", "0.25", "8", {});
        for (const char* factor : {"0", "nan", "inf", "-inf", "1e9", "1e-9", "-1", "0.1", "8.01", "two", " "}) {
            row(qPrintable(QString("QT_SCALE_FACTOR=%1").arg(factor)), factor, "", "", "", {factor});
        }
        row("an unusable screen factor alone", "", "1e9", "", "", {"1e9"});
        row("a dropped screen keeps its place", "", "0;2", "", "1;2", {"0"});
        row("each dropped screen keeps its place", "", "nan;0;3", "", "1;1;3", {"nan", "0"});
        row("a last screen dropped leaves no place", "", "2;0", "", "2", {"0"});
        row("a named screen dropped keeps the next screen's place", "", "screen=inf;2", "", "1;2", {"screen=inf"});
        row("a named screen dropped among named ones", "", "a=2;b=inf;c=3", "", "a=2;c=3", {"b=inf"});
        row("empty entries, which the toolkit skips", "", ";2;;", "", "2", {});
        row("each dropped alone, the other kept", "nan", "9;2", "", "1;2", {"nan", "9"});
        row("together 64: both dropped", "8", "8", "", "", {"'8' in QT_SCALE_FACTOR and '8' in"});
        row("together above 8 on one screen: both dropped", "4", "1;2.5", "", "",
            {"'4' in QT_SCALE_FACTOR and '1;2.5' in"});
        row("together 8: kept", "4", "2", "4", "2", {});
        row("together below 0.25: both dropped", "0.25", "0.5", "", "", {"'0.25' in QT_SCALE_FACTOR and '0.5' in"});
    }

    void keepsWhatTheToolkitCanLayOut() {
        QFETCH(QString, scaleFactor);
        QFETCH(QString, screenScaleFactors);
        QFETCH(QString, keptScaleFactor);
        QFETCH(QString, keptScreenScaleFactors);
        QFETCH(QStringList, dropped);

        const tavrin::app::ScaleFactors kept = usableScaleFactors(scaleFactor, screenScaleFactors);
        QCOMPARE(kept.scaleFactor, keptScaleFactor);
        QCOMPARE(kept.screenScaleFactors, keptScreenScaleFactors);
        QCOMPARE(kept.warnings.size(), dropped.size());
        for (qsizetype i = 0; i < dropped.size(); ++i) {
            const QString& warning = kept.warnings.at(i);
            QVERIFY2(warning.startsWith("ignoring the scale factor"), qPrintable(warning));
            QVERIFY2(warning.contains(dropped.at(i).contains('\'') ? dropped.at(i) : "'" + dropped.at(i) + "'"),
                     qPrintable(warning));
        }
    }

    void saysWhyInOneLine() {
        QCOMPARE(
            usableScaleFactors("", "1;nan").warnings,
            QStringList{"ignoring the scale factor 'nan' in QT_SCREEN_SCALE_FACTORS, not a number from 0.25 to 8"});
        QCOMPARE(usableScaleFactors("8", "8").warnings,
                 QStringList{"ignoring the scale factors '8' in QT_SCALE_FACTOR and '8' in QT_SCREEN_SCALE_FACTORS, "
                             "which scale by 64 together, not a number from 0.25 to 8"});
    }
};

QTEST_APPLESS_MAIN(ScaleFactorsTest)
#include "scale_factors_test.moc"
