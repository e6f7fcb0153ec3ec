// The level-100 totals in the category captions are grouped as the interface's language writes figures, whatever
// the regional number format the calculators read and write.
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
