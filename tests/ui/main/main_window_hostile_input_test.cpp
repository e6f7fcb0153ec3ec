// Hostile texts pasted into Text1, Text3 and Text4: every Calculate button then gives a result or a message, no
// label ever shows "inf" or "nan", and the window still calculates afterwards.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "main_window_driver.h"
#include "window_system.h"

namespace {

// Pastes over the whole text, as a user would after selecting it.
void paste(const MainWindowDriver& driver, const QString& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    auto* edit = driver.find<QLineEdit>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QVERIFY2(text.isEmpty() || !edit->text().isEmpty(), "the paste did not reach the text box");
    QVERIFY(edit->text().size() <= edit->maxLength());
}

QString textToPaste(const MainWindowDriver& driver, const QString& box, const QString& text, bool pastOverLimit) {
    if (!pastOverLimit) {
        return text;
    }
    const int limit = driver.find<QLineEdit>(box)->maxLength();
    return text.repeated(limit / static_cast<int>(text.size()) + 2);
}

QStringList labelsShowingInfOrNan(const MainWindowDriver& driver) {
    QStringList shown;
    for (const QLabel* label : driver.window->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text.contains("inf", Qt::CaseInsensitive) || text.contains("nan", Qt::CaseInsensitive)) {
            shown << label->objectName() + ": " + text;
        }
    }
    return shown;
}

// One click of a Calculate button: exactly one message, or the result labels echo the input as a result does.
void clickCalculate(MainWindowDriver& driver, const QString& button, const QString& echoLabel, const QString& echo) {
    const qsizetype messagesBefore = driver.messages.size();
    driver.click(button);
    const bool message = driver.messages.size() == messagesBefore + 1;
    const bool result = driver.messages.size() == messagesBefore && driver.caption(echoLabel) == echo;
    QVERIFY2(message || result, qPrintable(button + " gave neither a result nor one message"));
    QVERIFY2(labelsShowingInfOrNan(driver).isEmpty(), qPrintable(labelsShowingInfOrNan(driver).join("; ")));
}

void clickEveryCategory(MainWindowDriver& driver) {
    for (int k = 1; k <= 6; ++k) {
        driver.click(QString("Option%1").arg(k + 2));
        clickCalculate(driver, QString("cat%1").arg(k), "Label11", driver.find<QLineEdit>("Text4")->text());
    }
}

void byLevelStillWorks(MainWindowDriver& driver) {
    driver.retype("Text3", "1");
    driver.retype("Text4", "50");
    driver.click("Option5");
    driver.click("cat3");
    QCOMPARE(driver.caption("Label8"), "in 30.64 hours.");
}

}  // namespace

class MainWindowHostileInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TAVRIN_SKIP_WITHOUT_A_SEAT(); }  // pasting needs the clipboard
    void pastedIntoText1_data() { addHostileTexts(); }
    void pastedIntoText1();
    void pastedIntoText3_data() { addHostileTexts(); }
    void pastedIntoText3();
    void pastedIntoText4_data() { addHostileTexts(); }
    void pastedIntoText4();

  private:
    static void addHostileTexts();
};

void MainWindowHostileInputTest::addHostileTexts() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pastOverLimit");  // repeated beyond the line edit's length limit

    QTest::newRow("empty") << "" << false;
    QTest::newRow("nines up to the length limit") << "9" << true;
    QTest::newRow("zeros up to the length limit") << "0" << true;
    QTest::newRow("group separators up to the length limit") << "1," << true;
    QTest::newRow("above the largest double") << "1e309" << false;
    QTest::newRow("below the lowest double") << "-1e309" << false;
    QTest::newRow("hours whose minutes overflow") << "-1e308" << false;
    QTest::newRow("below the least double") << "1e-400" << false;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("Infinity") << "-Infinity" << false;
    QTest::newRow("hexadecimal") << "0x10" << false;
    QTest::newRow("control characters") << QString("5\x01\x02\x1b") << false;
    QTest::newRow("tab and line break") << "\t4\r\n2" << false;
    QTest::newRow("right-to-left marks") << QString::fromUtf8("\u200F42\u200E") << false;
    QTest::newRow("right-to-left override") << QString::fromUtf8("\u202E24") << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0662") << false;
    QTest::newRow("Hebrew letters") << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << false;
    QTest::newRow("combining accent on a digit") << QString::fromUtf8("5\u0301") << false;
    QTest::newRow("combining accent on the exponent") << QString::fromUtf8("1e\u03012") << false;
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600") << false;
    QTest::newRow("emoji between digits") << QString::fromUtf8("4\U0001F6002") << false;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1" << false;
    QTest::newRow("group separator alone") << "," << false;
    QTest::newRow("group separators alone") << ",,," << false;
}

void MainWindowHostileInputTest::pastedIntoText1() {
    QFETCH(QString, text);
    QFETCH(bool, pastOverLimit);
    MainWindowDriver driver;
    paste(driver, "Text1", textToPaste(driver, "Text1", text, pastOverLimit));
    clickCalculate(driver, "calhours", "Label4", driver.find<QLineEdit>("Text1")->text() + " hours.");

    driver.retype("Text1", "0.1");
    driver.click("calhours");
    QCOMPARE(driver.caption("Label1"), "408");
}

void MainWindowHostileInputTest::pastedIntoText3() {
    QFETCH(QString, text);
    QFETCH(bool, pastOverLimit);
    MainWindowDriver driver;
    driver.click("Option2");
    driver.retype("Text4", "50");
    paste(driver, "Text3", textToPaste(driver, "Text3", text, pastOverLimit));
    clickEveryCategory(driver);
    byLevelStillWorks(driver);
}

void MainWindowHostileInputTest::pastedIntoText4() {
    QFETCH(QString, text);
    QFETCH(bool, pastOverLimit);
    MainWindowDriver driver;
    driver.click("Option2");
    paste(driver, "Text4", textToPaste(driver, "Text4", text, pastOverLimit));
    clickEveryCategory(driver);
    byLevelStillWorks(driver);
}

QTEST_MAIN(MainWindowHostileInputTest)
#include "main_window_hostile_input_test.moc"
