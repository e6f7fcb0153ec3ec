// Ctrl+F on the by-level and hatching panels finds a species by name and chooses it in its list as a click would.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "key_input.h"
#include "main_window_driver.h"
#include "ui/main/species_finder.h"
#include "window_system.h"

using tavrin::ui::SpeciesFinder;

namespace {

// Ctrl+F, the text, and Enter, from the keyboard alone.
void find(const MainWindowDriver& driver, const QString& typed) {
    // The keys go to keyTarget() instead of a named control, so the text reaches the finder only
    // if Ctrl+F really moved the focus there.
    driver.pressFind();
    typeAsKeys(typed);
    QTest::keyClick(keyTarget(), Qt::Key_Return);
}

// Gives null both when no finder has been built and when one exists but is hidden, so callers can
// use it to check that the finder was closed as well as that it never opened.
SpeciesFinder* openFinder(const MainWindowDriver& driver) {
    SpeciesFinder* finder = driver.window->findChild<SpeciesFinder*>();
    return finder && finder->isVisible() ? finder : nullptr;
}

// An empty string stands for no selected entry and also for several, so a comparison with a
// species name passes only when exactly that one entry is selected.
QString chosenEntry(const MainWindowDriver& driver, const QString& list) {
    const QList<QListWidgetItem*> selected = driver.find<QListWidget>(list)->selectedItems();
    return selected.size() == 1 ? selected.front()->text() : QString();
}

}  // namespace

// Each test builds its own driver and so a fresh window, which keeps choices and typed text from
// carrying over between tests or data rows.
class MainWindowFinderTest : public QObject {
    Q_OBJECT

  private slots:
    // A skip raised in initTestCase passes over the test functions of the whole class, so the
    // check need not be repeated in each of them.
    void initTestCase() { TAVRIN_SKIP_WITHOUT_A_SEAT(); }
    void byHoursHasNoFinder();
    void opensOverTheListsInsideTheClientArea();
    void byLevelChoosesTheSpeciesAndItsCategory_data();
    void byLevelChoosesTheSpeciesAndItsCategory();
    void hatchingShowsTheHoursAtOnce_data();
    void hatchingShowsTheHoursAtOnce();
    void escapeGivesTheFocusBack();
    void aClosedFinderTakesNoTabStop();
};

void MainWindowFinderTest::byHoursHasNoFinder() {
    MainWindowDriver driver;
    driver.pressFind();
    QCOMPARE(openFinder(driver), nullptr);
    // The focus must still be where it was at the start, which shows that the key press had no
    // side effect on this panel.
    QCOMPARE(QApplication::focusWidget(), driver.find("Text1"));
}

void MainWindowFinderTest::opensOverTheListsInsideTheClientArea() {
    MainWindowDriver driver;
    driver.click("Option2");
    driver.pressFind();
    SpeciesFinder* finder = openFinder(driver);
    QVERIFY(finder != nullptr);
    QCOMPARE(finder->accessibleName(), "Find a species");
    QCOMPARE(QApplication::focusWidget(), finder);
    QWidget* client = driver.window->centralWidget();
    // geometry() is measured in the parent's coordinates, so this comparison and those with the
    // lists below hold only while the finder and the lists are placed directly in the client area.
    QVERIFY(client->rect().contains(finder->geometry()));
    // The united rectangle runs from List7 to List12 and gives the left and right edges that the
    // finder has to match exactly.
    const QRect lists = driver.find("List7")->geometry().united(driver.find("List12")->geometry());
    QCOMPARE(finder->geometry().left(), lists.left());
    QCOMPARE(finder->geometry().right(), lists.right());
    QVERIFY(finder->geometry().bottom() < lists.top());  // over the headers, not the entries
}

// The controls of one category are numbered in step: category n has list n + 6, option n + 2 and
// button n. Larvitar in category 5 therefore expects List11, Option7 and cat5. A new row has to
// keep the three in agreement.
void MainWindowFinderTest::byLevelChoosesTheSpeciesAndItsCategory_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    QTest::newRow("larvi finds Larvitar") << "larvi"
                                          << "List11"
                                          << "Larvitar"
                                          << "Option7"
                                          << "cat5";
    QTest::newRow("its German name finds Bulbasaur") << "bisasam"
                                                     << "List10"
                                                     << "Bulbasaur"
                                                     << "Option6"
                                                     << "cat4";
    // The typed text has neither the stop nor the blank of the entry "Mr. Mime", so the match must
    // not depend on them.
    QTest::newRow("a name with a stop and a blank") << "mrmime"
                                                    << "List9"
                                                    << "Mr. Mime"
                                                    << "Option5"
                                                    << "cat3";
}

void MainWindowFinderTest::byLevelChoosesTheSpeciesAndItsCategory() {
    QFETCH(QString, typed);
    QFETCH(QString, list);
    QFETCH(QString, species);
    QFETCH(QString, option);
    QFETCH(QString, button);
    MainWindowDriver driver;
    driver.click("Option2");
    // Both boxes are filled before the search so that the end of the test can tell whether
    // choosing a species overwrote them or started a calculation.
    driver.retype("Text3", "123");
    driver.retype("Text4", "30");
    find(driver, typed);
    // Enter has to close the finder as well as choose the entry.
    QCOMPARE(openFinder(driver), nullptr);
    QCOMPARE(chosenEntry(driver, list), species);
    auto* chosenIn = driver.find<QListWidget>(list);
    // The entry's whole rectangle must lie within the viewport, so the list has to scroll to a
    // species further down. Calling front() is sound because the comparison above ends the test
    // unless exactly one entry is selected.
    QVERIFY(chosenIn->viewport()->rect().contains(chosenIn->visualItemRect(chosenIn->selectedItems().front())));
    QVERIFY(driver.find<QRadioButton>(option)->isChecked());
    QVERIFY(driver.find(button)->isVisible());
    QVERIFY(!driver.find("Label13")->isVisible());
    QCOMPARE(QApplication::focusWidget(), chosenIn);
    // The inputs and results stay as they were.
    QCOMPARE(driver.find<QLineEdit>("Text3")->text(), "123");
    QCOMPARE(driver.find<QLineEdit>("Text4")->text(), "30");
    // The result labels still read zero because choosing a species only brings up its category's
    // button; the hours are worked out when that button is clicked.
    QCOMPARE(driver.caption("Label11"), "0");
    QCOMPARE(driver.caption("Label8"), "in 0 hours.");
}

// The egg needs 10240 steps under both versions and only the hours differ, so the two rows show
// that the version picked in the menu reaches the result.
void MainWindowFinderTest::hatchingShowsTheHoursAtOnce_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("hours");
    QTest::newRow("FR/LG") << "menuFireRed"
                           << "2.51 hours.";
    QTest::newRow("R/S") << "menuRuby"
                         << "0.65 hours.";
}

void MainWindowFinderTest::hatchingShowsTheHoursAtOnce() {
    QFETCH(QString, version);
    QFETCH(QString, hours);
    MainWindowDriver driver;
    driver.chooseMenuEntry(version);
    driver.click("Option9");
    find(driver, "chans");
    QCOMPARE(chosenEntry(driver, "List13"), "Chansey");
    // No button is clicked between the search and these checks, so the choice alone must fill in
    // the name, the steps and the hours.
    QCOMPARE(driver.caption("Label20"), "Chansey takes");
    QCOMPARE(driver.caption("Label21"), "10240 steps");
    QCOMPARE(driver.caption("Label24"), hours);
    QCOMPARE(QApplication::focusWidget(), driver.find("List13"));
    QVERIFY(driver.messages.isEmpty());
}

void MainWindowFinderTest::escapeGivesTheFocusBack() {
    MainWindowDriver driver;
    driver.click("Option2");
    // Text4 gets the focus explicitly, so that its return after Escape shows the finder remembered
    // the control that had it.
    driver.find("Text4")->setFocus();
    driver.pressFind();
    // One letter is typed first, so that Escape gives up a search already begun and not just an
    // empty finder.
    QTest::keyClick(keyTarget(), 'p');
    QTest::keyClick(keyTarget(), Qt::Key_Escape);
    QCOMPARE(openFinder(driver), nullptr);
    QCOMPARE(QApplication::focusWidget(), driver.find("Text4"));
    // All six lists are looked at because the letter could have matched a species in any category.
    for (const char* list : {"List7", "List8", "List9", "List10", "List11", "List12"}) {
        QCOMPARE(chosenEntry(driver, list), QString());
    }
    QVERIFY(driver.find("Label13")->isVisible());
}

void MainWindowFinderTest::aClosedFinderTakesNoTabStop() {
    MainWindowDriver driver;
    driver.click("Option9");
    driver.find("List13")->setFocus();
    driver.pressFind();
    QTest::keyClick(keyTarget(), Qt::Key_Escape);
    // Escape has put the focus back on List13, so this Tab starts there. A hidden finder that
    // still took part in the Tab order would come up here or on the way back with Shift+Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver.find("Label32"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), driver.find("List13"));
}

QTEST_MAIN(MainWindowFinderTest)
#include "main_window_finder_test.moc"
