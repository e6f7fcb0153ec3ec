// Each shipped language words the hours in the plural form their figure takes, as typed or shown: the singular for
// a whole 1 alone, French's for any figure nearer zero than 2, and English "hours." for every figure.
#include <QtTest>

#include "main_window_driver.h"
#include "ui/shared/translations.h"

using namespace tavrin::ui;

namespace {

const tavrin::NumberFormat kDecimalComma{",", ".", {3}, true};
const tavrin::NumberFormat kDecimalPercent{"%", "'", {3}, true};

}  // namespace

class PluralFormsTest : public QObject {
    Q_OBJECT

  private slots:
    void hoursTakeTheirFiguresForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English keeps hours for 1") << "en"
                                                   << "1"
                                                   << "1 hours.";
        QTest::newRow("German 1 hour") << "de"
                                       << "1"
                                       << "1 Stunde.";
        QTest::newRow("German 1,5 hours") << "de"
                                          << "1,5"
                                          << "1,5 Stunden.";
        QTest::newRow("German 1,0 hours") << "de"
                                          << "1,0"
                                          << "1,0 Stunden.";
        QTest::newRow("German 0 hours") << "de"
                                        << "0"
                                        << "0 Stunden.";
        QTest::newRow("French 1 hour") << "fr"
                                       << "1"
                                       << "1 heure.";
        QTest::newRow("French 1,5 hour") << "fr"
                                         << "1,5"
                                         << "1,5 heure.";
        QTest::newRow("French 2 hours") << "fr"
                                        << "2"
                                        << "2 heures.";
        QTest::newRow("French -5 hours") << "fr"
                                         << "-5"
                                         << "-5 heures.";
        QTest::newRow("Spanish 1 hour") << "es"
                                        << "1"
                                        << "en 1 hora.";
        QTest::newRow("Spanish 0,5 hours") << "es"
                                           << "0,5"
                                           << "en 0,5 horas.";
        QTest::newRow("Italian 1 hour") << "it"
                                        << "1"
                                        << "1 ora.";
        QTest::newRow("Italian 1,5 hours") << "it"
                                           << "1,5"
                                           << "1,5 ore.";
        QTest::newRow("Japanese has one form") << "ja"
                                               << "1"
                                               << "（1時間）";
        // The figure is filled as typed, after the form is chosen: "%2" in it is no placeholder.
        QTest::newRow("German figure holding a placeholder") << "de"
                                                             << "1%2"
                                                             << "1%2 Stunden.";
    }

    void hoursTakeTheirFiguresForm() {
        QFETCH(QString, language);
        QFETCH(QString, hours);
        QFETCH(QString, shown);
        installTranslations(language);
        const tavrin::NumberFormat& format =
            hours.contains('%') ? kDecimalPercent : (language == "en" ? tavrin::NumberFormat{} : kDecimalComma);
        MainWindowDriver w(format);
        w.retype("Text1", hours);
        w.click("calhours");
        QCOMPARE(w.caption("Label4"), shown);
    }

    // The hours of the other results are shown with two decimals, so 1,00 is never the singular but in French.
    void shownHoursTakeTheirForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de"
                                << "in 1,00 Stunden.";
        QTest::newRow("French") << "fr"
                                << "en 1,00 heure.";
        QTest::newRow("Italian") << "it"
                                 << "in 1,00 ore.";
    }

    void shownHoursTakeTheirForm() {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        installTranslations(language);
        MainWindowDriver w(kDecimalComma);
        w.click("Option2");
        w.retype("Text3", "120920");  // 4,080 points, one hour's worth under FireRed/LeafGreen, short of 125,000
        w.retype("Text4", "50");
        w.click("Option5");
        w.click("cat3");
        QCOMPARE(w.caption("Label8"), shown);
    }
};

QTEST_MAIN(PluralFormsTest)
#include "plural_forms_test.moc"
