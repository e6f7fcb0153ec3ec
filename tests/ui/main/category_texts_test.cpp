// The level-100 totals in the category captions are written as the players of the interface's language write them,
// whatever the regional number format the calculators read and write.
#include <QAbstractButton>
#include <QtTest>

#include "main_window_driver.h"
#include "ui/main/category_texts.h"
#include "ui/shared/translations.h"

using namespace tavrin::ui;

// The functions run in order: the language installed stays for the rest of the run.
class CategoryTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void englishGroupsWithCommas() {
        installTranslations("en");
        QCOMPARE(categoryText(kCategoryHeading, 1), "600,000 EXP");
        QCOMPARE(levelHundredTotal(4), "1,059,860");
    }

    // Every total of every shipped language, as its players write it: Qt alone writes "1000.000" in Spanish.
    void totalsAsEachLanguageWritesThem_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("totals");
        const QString narrowSpace(QChar(0x202F));
        const QStringList french = {"600 000", "800 000", "1 000 000", "1 059 860", "1 250 000", "1 640 000"};
        const QStringList dotted = {"600.000", "800.000", "1.000.000", "1.059.860", "1.250.000", "1.640.000"};
        const QMap<QString, QStringList> expected = {
            {"en", {"600,000", "800,000", "1,000,000", "1,059,860", "1,250,000", "1,640,000"}},
            {"de", dotted},
            {"es", dotted},
            {"it", dotted},
            {"fr", french.join('|').replace(' ', narrowSpace).split('|')},
            {"ja", {"60万", "80万", "100万", "105万", "125万", "164万"}},
        };
        for (const QString& language : shippedLanguages()) {
            QVERIFY2(expected.contains(language), qPrintable(language + " is shipped: add its totals here"));
            QTest::newRow(qPrintable(language)) << language << expected[language];
        }
    }

    void totalsAsEachLanguageWritesThem() {
        QFETCH(QString, language);
        QFETCH(QStringList, totals);
        installTranslations(language);
        for (int category = 1; category <= 6; ++category) {
            QCOMPARE(levelHundredTotal(category), totals[category - 1]);
        }
        installTranslations("en");
    }

    // German shows 600.000 under a US number format too, which the results keep; the heading's words are German's
    // once German is shipped.
    void germanGroupsWithDots() {
        installTranslations("de");
        const QString heading = QCoreApplication::translate("MainWindow", kCategoryHeading);
        QCOMPARE(categoryText(kCategoryHeading, 3), heading.arg("1.000.000"));
        MainWindowDriver w(tavrin::NumberFormat{});
        w.click("Option2");
        QCOMPARE(w.caption("Label14"), heading.arg("600.000"));
        QCOMPARE(w.find<QAbstractButton>("Option6")->text(), "1.059.860");
        w.retype("Text3", "1");
        w.retype("Text4", "100");
        w.click("Option8");
        w.click("cat6");
        QVERIFY2(w.caption("Label8").contains("401.96"), qPrintable(w.caption("Label8")));
    }
};

QTEST_MAIN(CategoryTextsTest)
#include "category_texts_test.moc"
