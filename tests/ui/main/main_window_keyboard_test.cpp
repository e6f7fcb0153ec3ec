/*
 * Checks how the main window answers the keyboard: where the focus starts, the Tab order in each
 * state, and what Enter, Escape, Space and the arrow keys do. Each test builds a fresh window
 * through the driver, brings it to a state by clicks, sends keys and then reads the focus and the
 * captions. The Tab order is recorded by name, by pressing Tab until the focus is back at the
 * control it started from. Some checks expect a key to choose something and others expect it to
 * change nothing, so moving the focus and making a choice are kept apart.
 */
#include <QApplication>
#include <QTest>

#include "main_window_driver.h"
#include "window_system.h"

namespace {

// Where Tab moves the focus, from the control that has it, until it comes back round.
QStringList tabCycle() {
    // The caller has to set the focus first, since this control opens the list and ends the walk.
    // By hours there are four stops, so the fourth Tab returns to the start and four names come
    // back.
    const QWidget* start = QApplication::focusWidget();
    QStringList names{start->objectName()};
    // The limit stops a walk that is caught in a loop without the starting control. A state with
    // 40 stops or more would need a higher one.
    for (int presses = 0; presses < 40; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        if (focus == start) {
            return names;
        }
        names << focus->objectName();
    }
    // qFatal() ends the program, so no value has to be returned after it.
    qFatal("Tab never came back to %s", qPrintable(start->objectName()));
}

}  // namespace

class MainWindowKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TAVRIN_SKIP_WITHOUT_A_SEAT(); }
    void focusStartsInText1();
    void tabOrderOfEachState_data();
    void tabOrderOfEachState();
    void enterAndEscapeInText1PressNothing();
    void tabIntoAListChoosesNothing();
    void keyboardMovesInAListChoose();
    void arrowKeysMoveInsideAnOptionGroup();
};

void MainWindowKeyboardTest::focusStartsInText1() {
    MainWindowDriver driver;
    QCOMPARE(QApplication::focusWidget(), driver.find("Text1"));
}

// Each row gives the clicks that lead to a state, the control that gets the focus first and the
// expected cycle, which has to begin with that same control. An option group takes a single Tab
// stop: the chosen option, or Option3 while no category is chosen.
void MainWindowKeyboardTest::tabOrderOfEachState_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("focusFirst");
    QTest::addColumn<QStringList>("cycle");

    QTest::newRow("by hours") << QStringList{} << "Text1" << QStringList{"Text1", "calhours", "Option1", "Label32"};
    // Going to another panel and back must leave the same order as in a fresh window.
    QTest::newRow("by hours after hatching")
        << QStringList{"Option9", "Option1"} << "Text1" << QStringList{"Text1", "calhours", "Option1", "Label32"};
    QTest::newRow("by level, no category")
        << QStringList{"Option2"} << "Text3" << QStringList{"Text3",  "Text4",  "Option3", "List7",   "List8",  "List9",
                                                            "List10", "List11", "List12",  "Option2", "Label32"};
    QTest::newRow("by level, category 1") << QStringList{"Option2", "Option3"} << "Text3"
                                          << QStringList{"Text3",  "Text4",  "Option3", "List7",   "List8",   "List9",
                                                         "List10", "List11", "List12",  "Option2", "Label32", "cat1"};
    // The button's place differs between categories: cat5 comes before Label32, while cat1 in the
    // row above comes after it.
    QTest::newRow("by level, category 5") << QStringList{"Option2", "Option7"} << "Text3"
                                          << QStringList{"Text3",  "Text4",  "Option7", "List7",   "List8", "List9",
                                                         "List10", "List11", "List12",  "Option2", "cat5",  "Label32"};
    // Switching to by hours and back drops the category, so the group's stop is Option3 again and
    // cat5 is gone from the cycle.
    QTest::newRow("by level, category cleared by hours and back")
        << QStringList{"Option2", "Option7", "Option1", "Option2"} << "Text3"
        << QStringList{"Text3",  "Text4",  "Option3", "List7",   "List8",  "List9",
                       "List10", "List11", "List12",  "Option2", "Label32"};
    QTest::newRow("hatching") << QStringList{"Option9"} << "Option9" << QStringList{"Option9", "List13", "Label32"};
}

void MainWindowKeyboardTest::tabOrderOfEachState() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, focusFirst);
    QFETCH(QStringList, cycle);
    MainWindowDriver driver;
    for (const QString& name : clicks) {
        driver.click(name);
    }
    driver.find(focusFirst)->setFocus(Qt::TabFocusReason);
    QCOMPARE(tabCycle(), cycle);
}

// A calculation would have changed Label4 to "403 hours.", so "0 hours." shows that neither Enter
// key pressed the button. The window must also survive Escape.
void MainWindowKeyboardTest::enterAndEscapeInText1PressNothing() {
    MainWindowDriver driver;
    driver.retype("Text1", "403");
    QTest::keyClick(driver.find("Text1"), Qt::Key_Return);
    QTest::keyClick(driver.find("Text1"), Qt::Key_Enter);
    QTest::keyClick(driver.find("Text1"), Qt::Key_Escape);
    QVERIFY(driver.messages.isEmpty());
    QCOMPARE(driver.caption("Label4"), "0 hours.");
    QVERIFY(driver.window->isVisible());
}

// Qt makes the first row current when the focus arrives; that is no choice.
void MainWindowKeyboardTest::tabIntoAListChoosesNothing() {
    MainWindowDriver driver;
    driver.click("Option9");
    driver.find("Option9")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(driver.find("Option9"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver.find("List13"));
    // The caption has no species name in front of "takes", so arriving by Tab has chosen nothing.
    QCOMPARE(driver.caption("Label20"), "takes");

    driver.click("Option2");
    driver.find("Option3")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(driver.find("Option3"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver.find("List7"));
    // Label13 is on view while no category is chosen, so it shows that List7 got the focus without
    // choosing its category.
    QVERIFY(driver.visibleControls().contains("Label13"));
}

void MainWindowKeyboardTest::keyboardMovesInAListChoose() {
    MainWindowDriver driver;
    driver.click("Option9");
    auto* list = driver.find<QListWidget>("List13");
    list->setFocus(Qt::TabFocusReason);
    // Space chooses the row that became current when the focus arrived, so the first entry can be
    // chosen without moving away from it.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(driver.caption("Label20"), "Abra takes");
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(driver.caption("Label20"), "Absol takes");
    QCOMPARE(driver.caption("Label21"), "6400 steps");
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(driver.caption("Label20"), "Zubat takes");
    QCOMPARE(driver.caption("Label21"), "3840 steps");

    driver.click("Option2");
    auto* species = driver.find<QListWidget>("List12");
    species->setFocus(Qt::TabFocusReason);
    QTest::keyClick(species, Qt::Key_Down);
    // A move within List12 must choose category 6 along with the species, which shows in its
    // button appearing.
    QVERIFY(driver.visibleControls().contains("cat6"));
}

void MainWindowKeyboardTest::arrowKeysMoveInsideAnOptionGroup() {
    MainWindowDriver driver;
    driver.find("Option1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(driver.find("Option1"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), driver.find("Option2"));
    // The arrow has to choose Option2 as well as focus it: Label13 belongs to the by-level panel
    // and is seen only once that has opened.
    QVERIFY(driver.visibleControls().contains("Label13"));
}

QTEST_MAIN(MainWindowKeyboardTest)
#include "main_window_keyboard_test.moc"
