/*
 * Drives the window's calculators (by hours, by level and by hatching) as a user would, and
 * compares the captions and messages that result. Each test builds its own MainWindowDriver, so no
 * entry, menu choice or message carries over from one row to the next. A typical test chooses the
 * game version, opens a panel by its option button, fills the boxes, clicks the calculating button
 * and then reads the labels. The expected figures of all three calculators agree with the same
 * hourly rates: 4080 under menuFireRed and 15840 under menuRuby.
 */
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "main_window_driver.h"
#include "shown_tooltip.h"
#include "test_rows.h"
#include "window_system.h"

// Qt Test runs the private slots as tests in the order declared, and calls a slot named with _data
// first to supply the rows of its namesake. QFETCH looks a column up by name and type, so both
// must match between the two functions.
class MainWindowCalculationsTest : public QObject {
    Q_OBJECT

  private slots:
    void byHours_data();
    void byHours();
    void byLevel_data();
    void byLevel();
    void byLevelRejectedAtTheLastCheckKeepsTheHours();
    void everyEditOfText4UpdatesTheRequiredExp_data();
    void everyEditOfText4UpdatesTheRequiredExp();
    void valueBoxesHoldLevelTwoFromTheStart();
    void hatching_data();
    void hatching();
    void clickOnTheHighlightedSpeciesRecomputes();
    void clippedTextsShowWholeInTheirTooltips();
};

// Experience is hours times the version's rate: 0.1 × 4080 = 408, and 0.05 × 15840 = 792. The
// values in a row follow the order of the addColumn calls, and an empty message means that none
// may appear.
void MainWindowCalculationsTest::byHours_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("experience");
    QTest::addColumn<QString>("hoursShown");
    QTest::addColumn<QString>("message");

    const QString tooMany = "You have inputted too many hours.";
    addTextRow("0.1 hours", {"0.1", "menuFireRed", "408", "0.1 hours.", ""});
    addTextRow("0.05 hours under R/S", {"0.05", "menuRuby", "792", "0.05 hours.", ""});
    addTextRow("exponent echoed as typed", {"5e-2", "menuFireRed", "204", "5e-2 hours.", ""});
    // A negative number is calculated like any other rather than rejected: -0.1 × 4080 = -408.
    addTextRow("negative hours", {"-0.1", "menuFireRed", "-408", "-0.1 hours.", ""});
    addTextRow("leading blank stays", {" 2", "menuFireRed", "8160", " 2 hours.", ""});
    // The highest accepted entry among these rows, 402 × 15840 = 6367680; the next row, half an
    // hour more, is refused and shows zeros.
    addTextRow("402 is accepted", {"402", "menuRuby", "6367680", "402 hours.", ""});
    addTextRow("402.5 is too many", {"402.5", "menuFireRed", "0", "0 hours.", tooMany});
    // The comma has to count as a group separator. Were reading to stop there, the entry would be
    // 1 and give 4080 with no message.
    addTextRow("1,000 reads as a thousand", {"1,000", "menuFireRed", "0", "0 hours.", tooMany});
    addTextRow("no number", {"abc", "menuFireRed", "0", "0 hours.", "You have not inputted a number of hours."});
}

void MainWindowCalculationsTest::byHours() {
    QFETCH(QString, hours);
    QFETCH(QString, version);
    QFETCH(QString, experience);
    QFETCH(QString, hoursShown);
    QFETCH(QString, message);
    MainWindowDriver driver;
    driver.chooseMenuEntry(version);
    driver.retype("Text1", hours);
    driver.click("calhours");
    QCOMPARE(driver.caption("Label1"), experience);
    QCOMPARE(driver.caption("Label4"), hoursShown);
    // Comparing the whole list also catches a message that appears twice or where none is
    // expected.
    QCOMPARE(driver.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    // The entry stays in its box as typed, even when it was refused and the captions show 0.
    QCOMPARE(driver.find<QLineEdit>("Text1")->text(), hours);
}

// Hours are the experience still missing divided by the version's rate, to two decimals. Level 50
// in category 3 needs 125000, so from 1 point it takes 124999 / 4080 = 30.64 hours, or 124999 /
// 15840 = 7.89 under menuRuby.
void MainWindowCalculationsTest::byLevel_data() {
    QTest::addColumn<QString>("currentExp");
    QTest::addColumn<QString>("desiredLevel");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("levelShown");
    QTest::addColumn<QString>("hoursShown");
    QTest::addColumn<QString>("message");

    addTextRow("category 3 to level 50", {"1", "50", "Option5", "cat3", "menuFireRed", "50", "in 30.64 hours.", ""});
    addTextRow("category 3 to level 50 under R/S",
               {"1", "50", "Option5", "cat3", "menuRuby", "50", "in 7.89 hours.", ""});
    addTextRow("category 6 to level 100",
               {"1", "100", "Option8", "cat6", "menuFireRed", "100", "in 401.96 hours.", ""});
    addTextRow("already there", {"125000", "50", "Option5", "cat3", "menuFireRed", "50", "in 0.00 hours.", ""});
    // 125000 - 124490 = 510 points, and 510 / 4080 is exactly 0.125, so the row tells rounding up
    // to 0.13 from rounding to the even 0.12.
    addTextRow("half rounds away from zero",
               {"124490", "50", "Option5", "cat3", "menuFireRed", "50", "in 0.13 hours.", ""});
    addTextRow("level echoed as typed", {"1", "5e1", "Option5", "cat3", "menuFireRed", "5e1", "in 30.64 hours.", ""});
    addTextRow("level 100.5 is too high",
               {"1", "100.5", "Option3", "cat1", "menuFireRed", "0", "in 0 hours.", "Your desired level is too high."});
    // Both entries are bad here, so the single expected message fixes which check comes first. The
    // next row does the same for experience and a level that is too low.
    addTextRow("too high is checked before no exp",
               {"0", "150", "Option3", "cat1", "menuFireRed", "0", "in 0 hours.", "Your desired level is too high."});
    addTextRow("no exp is checked before too low",
               {"0", "1", "Option4", "cat2", "menuFireRed", "0", "in 0 hours.", "Your experience points are too low."});
    addTextRow("level 1 is too low",
               {"1", "1", "Option4", "cat2", "menuFireRed", "0", "in 0 hours.", "Your desired level is too low."});
    // This check differs from the earlier ones: the level is already shown as 50 when the message
    // comes, while the hours caption is not calculated, hence "0" and not "0.00".
    addTextRow("more exp than needed", {"125001", "50", "Option5", "cat3", "menuFireRed", "50", "in 0 hours.",
                                        "You have inputted too many exp points."});
}

void MainWindowCalculationsTest::byLevel() {
    QFETCH(QString, currentExp);
    QFETCH(QString, desiredLevel);
    QFETCH(QString, option);
    QFETCH(QString, button);
    QFETCH(QString, version);
    QFETCH(QString, levelShown);
    QFETCH(QString, hoursShown);
    QFETCH(QString, message);
    MainWindowDriver driver;
    driver.chooseMenuEntry(version);
    driver.click("Option2");
    driver.retype("Text3", currentExp);
    driver.retype("Text4", desiredLevel);
    driver.click(option);
    driver.click(button);
    QCOMPARE(driver.caption("Label11"), levelShown);
    QCOMPARE(driver.caption("Label8"), hoursShown);
    QCOMPARE(driver.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(driver.find<QLineEdit>("Text3")->text(), currentExp);
    QCOMPARE(driver.find<QLineEdit>("Text4")->text(), desiredLevel);
    QCOMPARE(driver.caption("Label1"), "0");  // the other calculators' results stay
    // The hatching panel has to be opened before its label is looked up, since the driver aborts
    // the run on a control that does not exist yet. The bare "takes" shows that no species result
    // was written.
    driver.click("Option9");
    QCOMPARE(driver.caption("Label20"), "takes");
}

// A fresh window cannot tell hours left alone from hours reset, so a valid result of 30.64 is put
// there first. The second click then fails with 64001 points against the 64000 needed: the level
// moves on to 40 and the old hours remain.
void MainWindowCalculationsTest::byLevelRejectedAtTheLastCheckKeepsTheHours() {
    MainWindowDriver driver;
    driver.click("Option2");
    driver.retype("Text4", "50");
    driver.click("Option5");
    driver.click("cat3");
    driver.retype("Text4", "40");  // 64000 in category 3
    driver.retype("Text3", "64001");
    driver.click("cat3");
    QCOMPARE(driver.caption("Label11"), "40");
    QCOMPARE(driver.caption("Label8"), "in 30.64 hours.");
    QCOMPARE(driver.messages, QStringList{"You have inputted too many exp points."});
}

// Each way of editing the desired level is followed: the result is for the level that Text4 then shows.
void MainWindowCalculationsTest::everyEditOfText4UpdatesTheRequiredExp_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("typing") << "typing";
    QTest::newRow("deleting a digit") << "deleting";
    QTest::newRow("pasting") << "pasting";
}

void MainWindowCalculationsTest::everyEditOfText4UpdatesTheRequiredExp() {
    QFETCH(QString, edit);
    MainWindowDriver driver;
    driver.click("Option2");
    auto* level = driver.find<QLineEdit>("Text4");
    if (edit == "typing") {
        driver.retype("Text4", "50");
    } else if (edit == "deleting") {
        // One digit too many is typed so that the final edit is a deletion, 503 to 50; a result
        // still based on 503 would not give 30.64 hours.
        driver.retype("Text4", "503");
        QTest::keyClick(level, Qt::Key_Backspace);
    } else {
        // Selecting everything before the paste makes 50 replace the old text instead of joining
        // it.
        TAVRIN_SKIP_WITHOUT_A_SEAT();
        QGuiApplication::clipboard()->setText("50");
        level->setFocus();
        level->selectAll();
        QTest::keyClick(level, Qt::Key_V, Qt::ControlModifier);
    }
    // Confirms the edit itself first, so that a failure further down points to the required
    // experience and not to the typing.
    QCOMPARE(level->text(), "50");
    driver.click("Option5");
    driver.click("cat3");
    QCOMPARE(driver.caption("Label8"), "in 30.64 hours.");
}

// Before any edit of Text4 the level-2 entries are read: 15 in category 1, so 10 points still need a while.
void MainWindowCalculationsTest::valueBoxesHoldLevelTwoFromTheStart() {
    MainWindowDriver driver;
    driver.click("Option2");
    driver.retype("Text3", "10");
    driver.click("Option3");
    driver.click("cat1");
    QCOMPARE(driver.caption("Label11"), "2");
    // 15 - 10 = 5 points, and 5 / 4080 = 0.0012, which shows as 0.00. The two decimals prove that
    // a calculation ran, as the rejected rows of byLevel show a plain 0.
    QCOMPARE(driver.caption("Label8"), "in 0.00 hours.");
    QVERIFY(driver.messages.isEmpty());
}

// Hours are steps divided by the same rates as above: 5120 / 4080 = 1.25 and 5120 / 15840 = 0.32.
// Species names must equal the list entries to the character, punctuation included, because the
// driver looks for exactly one exact match.
void MainWindowCalculationsTest::hatching_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("takes");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("hours");

    addTextRow("Abra", {"Abra", "menuFireRed", "Abra takes", "5120 steps", "1.25 hours."});
    addTextRow("Abra under R/S", {"Abra", "menuRuby", "Abra takes", "5120 steps", "0.32 hours."});
    addTextRow("Magikarp", {"Magikarp", "menuFireRed", "Magikarp takes", "1280 steps", "0.31 hours."});
    // 6400 / 15840 = 0.404, so the second decimal is a zero that must not be dropped.
    addTextRow("trailing zero stays", {"Absol", "menuRuby", "Absol takes", "6400 steps", "0.40 hours."});
    addTextRow("Mr. Mime", {"Mr. Mime", "menuFireRed", "Mr. Mime takes", "6400 steps", "1.57 hours."});
    addTextRow("Farfetch'd", {"Farfetch'd", "menuFireRed", "Farfetch'd takes", "5120 steps", "1.25 hours."});
    addTextRow("Zubat, the last row", {"Zubat", "menuRuby", "Zubat takes", "3840 steps", "0.24 hours."});
    addTextRow("Unown", {"Unown", "menuFireRed", "Unown takes", "10240 steps", "2.51 hours."});
}

void MainWindowCalculationsTest::hatching() {
    QFETCH(QString, species);
    QFETCH(QString, version);
    QFETCH(QString, takes);
    QFETCH(QString, steps);
    QFETCH(QString, hours);
    MainWindowDriver driver;
    // The version comes before the species because changing it afterwards clears the hours, as
    // clickOnTheHighlightedSpeciesRecomputes shows.
    driver.chooseMenuEntry(version);
    driver.click("Option9");
    driver.chooseEntry("List13", species);
    QCOMPARE(driver.caption("Label20"), takes);
    QCOMPARE(driver.caption("Label21"), steps);
    QCOMPARE(driver.caption("Label24"), hours);
    QCOMPARE(driver.caption("Label22"), "to hatch, so");
    QVERIFY(driver.messages.isEmpty());
}

// Changing the version empties the hours but calculates nothing new. Clicking the entry that is
// already current does not change the list's current item, so a window that listened only for such
// changes would leave the caption blank; the click itself has to trigger the calculation.
void MainWindowCalculationsTest::clickOnTheHighlightedSpeciesRecomputes() {
    MainWindowDriver driver;
    driver.click("Option9");
    driver.chooseEntry("List13", "Eevee");
    QCOMPARE(driver.caption("Label24"), "2.20 hours.");
    driver.chooseMenuEntry("menuRuby");
    QCOMPARE(driver.caption("Label24"), "hours.");
    driver.chooseEntry("List13", "Eevee");
    QCOMPARE(driver.caption("Label20"), "Eevee takes");
    QCOMPARE(driver.caption("Label24"), "0.57 hours.");
}

// A result wider than its label stays in the label's place and width, clipped, and shows whole in its tooltip and
// to screen readers; a text that fits has no tooltip.
void MainWindowCalculationsTest::clippedTextsShowWholeInTheirTooltips() {
    MainWindowDriver driver;
    auto* hours = driver.find<QLabel>("Label4");
    auto* experience = driver.find<QLabel>("Label1");
    const QRect place = hours->geometry();
    // The starting caption fits, which gives the baseline for the tooltip that appears below and
    // has to vanish again at the end.
    QCOMPARE(tooltipOf(hours), QString());

    driver.retype("Text1", "123.456789012345");
    driver.click("calhours");
    QCOMPARE(hours->text(), "123.456789012345 hours.");
    QVERIFY(hours->fontMetrics().horizontalAdvance(hours->text()) > hours->width());  // clipped indeed
    QCOMPARE(hours->geometry(), place);
    QCOMPARE(tooltipOf(hours), "123.456789012345 hours.");
    QCOMPARE(tooltipOf(experience), experience->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(hours)->text(QAccessible::Name), "123.456789012345 hours.");
    QCOMPARE(tooltipOf(driver.find<QLabel>("Label3")), QString());  // "exp points in" fits

    // A short result after a long one checks that the tooltip is withdrawn, and not left showing
    // the earlier hours.
    driver.retype("Text1", "2");
    driver.click("calhours");
    QCOMPARE(tooltipOf(hours), QString());
}

// Supplies a main function with the application object that widgets need. The moc output is
// included below it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(MainWindowCalculationsTest)
#include "main_window_calculations_test.moc"
