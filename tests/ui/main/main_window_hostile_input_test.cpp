// Hostile texts pasted into Text1, Text3 and Text4: every Calculate button then gives a result or a message, no
// label ever shows "inf" or "nan", and the window still calculates afterwards.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "hostile_texts.h"
#include "main_window_driver.h"
#include "window_system.h"

namespace {

// Pastes over the whole text, as a user would after selecting it.
void paste(const MainWindowDriver& driver, const QString& box, const QString& text) {
    // The text goes through the clipboard and Ctrl+V instead of setText(), so it takes the same
    // way into the box as a user's paste.
    QGuiApplication::clipboard()->setText(text);
    auto* edit = driver.find<QLineEdit>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // A text that is not empty must leave something in the box; otherwise the test would go on
    // with an empty box and prove nothing about the hostile text.
    QVERIFY2(text.isEmpty() || !edit->text().isEmpty(), "the paste did not reach the text box");
    QVERIFY(edit->text().size() <= edit->maxLength());
}

// Looks at hidden labels too, since findChildren() does not ask about visibility. The match is on
// any part of the text, so a caption with a word such as "information" would be reported as well.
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
    // The driver's messages pile up over the whole test, so only the difference across this click
    // counts. With 2 before, 3 afterwards is a message, 2 needs the echo to match, and 4 fails as
    // neither.
    const qsizetype messagesBefore = driver.messages.size();
    driver.click(button);
    const bool message = driver.messages.size() == messagesBefore + 1;
    const bool result = driver.messages.size() == messagesBefore && driver.caption(echoLabel) == echo;
    QVERIFY2(message || result, qPrintable(button + " gave neither a result nor one message"));
    QVERIFY2(labelsShowingInfOrNan(driver).isEmpty(), qPrintable(labelsShowingInfOrNan(driver).join("; ")));
}

// Category k has option k + 2 and button k, from Option3 with cat1 to Option8 with cat6. The
// option is clicked first because choosing the category is what shows its button. The echo
// expected in Label11 is whatever Text4 holds at that moment.
void clickEveryCategory(MainWindowDriver& driver) {
    for (int k = 1; k <= 6; ++k) {
        driver.click(QString("Option%1").arg(k + 2));
        clickCalculate(driver, QString("cat%1").arg(k), "Label11", driver.find<QLineEdit>("Text4")->text());
    }
}

// Sets both inputs and the category anew, so a wrong result here means that the hostile text left
// something behind in the window.
void byLevelStillWorks(MainWindowDriver& driver) {
    driver.retype("Text3", "1");
    driver.retype("Text4", "50");
    driver.click("Option5");
    driver.click("cat3");
    QCOMPARE(driver.caption("Label8"), "in 30.64 hours.");
}

}  // namespace

// Lets QTest carry the type in a data column. It has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(HostileText)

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
    QTest::addColumn<HostileText>("hostile");
    for (const HostileText& hostile : hostileTexts()) {
        QTest::newRow(hostile.name) << hostile;
    }
}

void MainWindowHostileInputTest::pastedIntoText1() {
    QFETCH(HostileText, hostile);
    MainWindowDriver driver;
    paste(driver, "Text1", hostileTextToPaste(hostile, driver.find<QLineEdit>("Text1")->maxLength()));
    // The expected echo is read back from the box, not taken from the pasted text, because the box
    // may hold a shortened form of it.
    clickCalculate(driver, "calhours", "Label4", driver.find<QLineEdit>("Text1")->text() + " hours.");

    driver.retype("Text1", "0.1");
    driver.click("calhours");
    QCOMPARE(driver.caption("Label1"), "408");
}

void MainWindowHostileInputTest::pastedIntoText3() {
    QFETCH(HostileText, hostile);
    MainWindowDriver driver;
    driver.click("Option2");
    // A valid level in Text4 leaves Text3 as the only hostile input, and each result then has to
    // echo "50".
    driver.retype("Text4", "50");
    paste(driver, "Text3", hostileTextToPaste(hostile, driver.find<QLineEdit>("Text3")->maxLength()));
    clickEveryCategory(driver);
    byLevelStillWorks(driver);
}

void MainWindowHostileInputTest::pastedIntoText4() {
    QFETCH(HostileText, hostile);
    MainWindowDriver driver;
    driver.click("Option2");
    // Text3 keeps its starting content, and the echo compared for each category is the hostile
    // text itself as Text4 holds it.
    paste(driver, "Text4", hostileTextToPaste(hostile, driver.find<QLineEdit>("Text4")->maxLength()));
    clickEveryCategory(driver);
    byLevelStillWorks(driver);
}

QTEST_MAIN(MainWindowHostileInputTest)
#include "main_window_hostile_input_test.moc"
