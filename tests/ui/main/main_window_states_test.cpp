/*
 * Checks what the main window shows in its three modes (by hours, by level and hatching) and how
 * it places, draws and labels its controls. The tests act through a driver that clicks options,
 * chooses list entries and picks menu entries, and then compare control names, captions, geometry,
 * fonts or pixels with fixed expectations. Control names are the link between the two sides: the
 * name lists and the small helpers at the top turn a mode into the set of names it should show.
 * Tests that look into several panels open every panel first, because a panel's controls do not
 * exist until it is built.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "main_window_driver.h"
#include "panel_controls.h"
#include "ui/shared/site_settings.h"
#include "window_system.h"

namespace {

// Names that must not belong to any widget in the window. visibleSetOfEachState looks for each of
// them after its steps and fails if one is found.
const QStringList kDataHolders = {"List1",       "List2",       "List3",       "List4",      "List5",
                                  "List6",       "List14",      "Text2",       "levelvalue", "levelvalue2",
                                  "levelvalue3", "levelvalue4", "levelvalue5", "levelvalue6"};
// In category order: the option at index k - 1 belongs to category k, so the order must not
// change.
const QStringList kCategoryOptions = {"Option3", "Option4", "Option5", "Option6", "Option7", "Option8"};

// Takes a copy, so the shared name lists stay as they are. The expected names are compared with
// the driver's by position, so they have to be put in one fixed order first.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// The place of the Calculate button holds one control at a time: the prompt Label13 while no
// category is chosen, or one of cat1 to cat6.
QStringList byLevel(const QString& calculateSpot) {
    return sorted(kAlwaysShown + kLevelGroup + kSpeciesGroup + QStringList{calculateSpot});
}

// A step is a control to click, or "List9/Pikachu" for an entry to choose in a list.
void perform(const MainWindowDriver& driver, const QStringList& steps) {
    for (const QString& step : steps) {
        // "List10/Abra" splits into two parts, a list and its entry, while "Option2" stays one
        // part and is clicked. A slash therefore cannot be part of a control's name here.
        const QStringList parts = step.split('/');
        if (parts.size() == 2) {
            driver.chooseEntry(parts[0], parts[1]);
        } else {
            driver.click(step);
        }
    }
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
  public:
    // The counter does not own the widget. Qt drops an event filter when the filter object is
    // destroyed, so a counter may go before the widget it watches.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    // Starts at 0 when the counter is attached, so earlier paints are not in it.
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The comparison adds 1 for a paint event and 0 for others. The event is then passed on,
        // so the widget still draws itself as usual.
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Where a list's entries are drawn.
QWidget* paintedPart(QWidget* control) {
    // An item view draws its rows in its viewport's paint event. A counter on the list itself
    // would not see them.
    auto* list = qobject_cast<QListWidget*>(control);
    return list ? list->viewport() : control;
}

// None while the by-level panel is not built yet.
QString checkedCategory(const MainWindowDriver& driver) {
    // The names are joined and the loop does not stop at the first, so two options checked at once
    // would give "Option3Option4", which matches no expected value.
    QString checked;
    for (const QString& name : kCategoryOptions) {
        // Looked up directly because the option may not exist yet; a null result counts as not
        // checked.
        const auto* option = driver.window->findChild<QRadioButton*>(name);
        if (option && option->isChecked()) {
            checked += name;
        }
    }
    return checked;
}

}  // namespace

// Each test builds its own driver and so its own window, and none relies on what another has done.
// A new test can be put anywhere in the list.
class MainWindowStatesTest : public QObject {
    Q_OBJECT

  private slots:
    void visibleSetOfEachState_data();
    void visibleSetOfEachState();
    void listsKeepTheCoresOrder();
    void everyListEntryFitsItsList();
    void screenShowsEachStateAsAFreshPaintWould();
    void aSwitchDrawsEachShownControlOnce_data();
    void aSwitchDrawsEachShownControlOnce();
    void versionMenuRunsItsSixSteps_data();
    void versionMenuRunsItsSixSteps();
    void versionSwitchKeepsResultsAndSelection();
    void windowOpensWithItsClientAreaInPlace();
    void resizingMovesNothing();
    void colourAndLinesOfTheClientArea_data();
    void colourAndLinesOfTheClientArea();
    void fontsOfTheControls_data();
    void fontsOfTheControls();
    void everyCaptionFitsItsControl();
    void exitClosesTheWindow();
};

// Each row's steps start from a newly opened window. `visible` is the whole set of visible
// controls, so a control left over from another mode fails as surely as a missing one. An empty
// `checkedCategory` means that no category option is checked.
void MainWindowStatesTest::visibleSetOfEachState_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("checkedCategory");

    const QStringList byHours = sorted(kAlwaysShown + kHoursGroup);
    const QStringList hatching = sorted(kAlwaysShown + kHatchGroup);
    QTest::newRow("start shows the by-hours controls") << QStringList{} << byHours << "";
    QTest::newRow("by level shows the prompt, no Calculate button")
        << QStringList{"Option2"} << byLevel("Label13") << "";
    // For k = 3 this clicks Option5, kCategoryOptions[2], and expects cat3 in the Calculate spot
    // with Option5 still checked.
    for (int k = 1; k <= 6; ++k) {
        const QString& option = kCategoryOptions[k - 1];
        QTest::addRow("category option %s shows cat%d alone", qPrintable(option), k)
            << QStringList{"Option2", option} << byLevel(QString("cat%1").arg(k)) << option;
    }
    QTest::newRow("a species in List10 chooses category 4")
        << QStringList{"Option2", "List10/Abra"} << byLevel("cat4") << "Option6";
    // The second choice must take over from the first: cat4 gives way to cat1, and Option6 to
    // Option3.
    QTest::newRow("then a species in List7 chooses category 1")
        << QStringList{"Option2", "List10/Abra", "List7/Altaria"} << byLevel("cat1") << "Option3";
    QTest::newRow("Donphan in List9 chooses category 3")
        << QStringList{"Option2", "List9/Donphan"} << byLevel("cat3") << "Option5";
    QTest::newRow("hatching shows the hatch list and no Calculate spot") << QStringList{"Option9"} << hatching << "";
    QTest::newRow("hatching after a category clears it")
        << QStringList{"Option2", "Option5", "Option9"} << hatching << "";
    QTest::newRow("by hours after a category clears it")
        << QStringList{"Option2", "Option5", "Option1"} << byHours << "";
    // Leaving the by-level mode forgets the category, so coming back shows the prompt and not
    // cat3, although Option5 was chosen before.
    QTest::newRow("by level again shows the prompt, nothing checked")
        << QStringList{"Option2", "Option5", "Option1", "Option2"} << byLevel("Label13") << "";
    QTest::newRow("by hours again after hatching") << QStringList{"Option9", "Option1"} << byHours << "";
}

void MainWindowStatesTest::visibleSetOfEachState() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, visible);
    QFETCH(QString, checkedCategory);
    MainWindowDriver driver;
    perform(driver, steps);
    QCOMPARE(driver.visibleControls(), visible);
    // The `::` is needed because the fetched variable of the same name hides the helper function.
    QCOMPARE(::checkedCategory(driver), checkedCategory);
    for (const QString& holder : kDataHolders) {
        QVERIFY2(!driver.window->findChild<QWidget*>(holder), qPrintable(holder + " is a widget"));
    }
    QVERIFY(driver.messages.isEmpty());
}

// Sorting by the user's collation would reorder names under some locales and pair species with wrong steps.
void MainWindowStatesTest::listsKeepTheCoresOrder() {
    MainWindowDriver driver;
    driver.openEveryPanel();
    const auto names = [](const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) {
            texts << list->item(row)->text();
        }
        return texts;
    };
    // Category k is shown in List(k + 6), so category 1 is compared with List7. The lists are
    // compared whole, so a name in another place fails as well as a wrong one.
    for (int k = 1; k <= tavrin::kCategoryCount; ++k) {
        QStringList expected;
        for (std::string_view name : tavrin::categorySpecies(k)) {
            expected << QString::fromUtf8(name);
        }
        QCOMPARE(names(driver.find<QListWidget>(QString("List%1").arg(k + 6))), expected);
    }
    const auto* hatchList = driver.find<QListWidget>("List13");
    // Comes before the loop because the rows index the hatch table. QCOMPARE leaves the test when
    // it fails, so a list longer than the table never reaches an index past its end.
    QCOMPARE(hatchList->count(), static_cast<int>(tavrin::hatchTable().size()));
    for (int row = 0; row < hatchList->count(); ++row) {
        const std::string_view name = tavrin::hatchTable()[static_cast<std::size_t>(row)].name;
        QCOMPARE(hatchList->item(row)->text().toStdString(), std::string(name));  // so row i works out row i
    }
}

// The lists measure their first entry for all of them, which holds while no entry is wider than its list.
void MainWindowStatesTest::everyListEntryFitsItsList() {
    MainWindowDriver driver;
    driver.openEveryPanel();
    // List7 to List12 are the category lists and List13 is the hatch list.
    for (int k = 7; k <= 13; ++k) {
        const auto* list = driver.find<QListWidget>(QString("List%1").arg(k));
        // The column's hint is the widest of its rows, so one comparison covers the whole list. It
        // is held against the viewport, which leaves out the list's frame.
        QVERIFY2(list->sizeHintForColumn(0) <= list->viewport()->width(), qPrintable(list->objectName()));
    }
}

// Once a step's events are delivered, the screen holds what a fresh paint of the window draws: no control shown
// in place of a hidden one is left out or left stale.
void MainWindowStatesTest::screenShowsEachStateAsAFreshPaintWould() {
    TAVRIN_SKIP_WHERE_THE_COMPOSITOR_OWNS_THE_SCREEN();
    MainWindowDriver driver;
    // One window goes through the whole walk, so each state is drawn over what the one before left
    // on the screen. The modes come round more than once and from different neighbours, with a
    // category or an entry chosen in between.
    const QStringList walk = {"Option2", "Option5", "List10/Abra", "Option9", "List13/Abra", "Option2",
                              "Option1", "Option9", "Option1",     "Option2", "Option8",     "Option9"};
    for (const QString& step : walk) {
        perform(driver, {step});
        // Delivers the updates the step has posted. Without it the screen could be read while a
        // repaint is still waiting.
        QCoreApplication::sendPostedEvents();
        // grab() renders the window anew into a pixmap and does not read the screen, which makes
        // it the reference. Both pictures are converted to one format, so the comparison is about
        // pixels and not about how each was stored.
        const QImage fresh = driver.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Takes a new picture of the screen on each call, as qWaitFor calls it again until it
        // gives true or a second has passed.
        const auto screenShowsIt = [&] {
            const QImage shown = driver.window->screen()->grabWindow(driver.window->winId()).toImage();
            return shown.convertToFormat(QImage::Format_RGB32) == fresh;
        };
        // An X server shows the paint once the window system has delivered it; offscreen, at once.
        QVERIFY2(QTest::qWaitFor(screenShowsIt, 1000), qPrintable(step));
    }
}

// Each row switches from one option to another and names controls that the switch brings into
// view, not the complete panel.
void MainWindowStatesTest::aSwitchDrawsEachShownControlOnce_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("shown");
    // A sample of each kind of control on the by-level panel: lists, a header, a frame, an option
    // inside it, a text box and the prompt.
    const QStringList levelPanel = {"List7", "List12", "Label14", "Frame1", "Option3", "Text3", "Label13"};
    QTest::newRow("hatching to by level, in the hatch list's place") << "Option9"
                                                                     << "Option2" << levelPanel;
    QTest::newRow("by hours to by level") << "Option1"
                                          << "Option2" << levelPanel;
    QTest::newRow("by level to hatching, in the species lists' place")
        << "Option2"
        << "Option9" << QStringList{"List13", "Label12", "Label24"};
    QTest::newRow("hatching to by hours") << "Option9"
                                          << "Option1" << QStringList{"Text1", "Label1", "calhours"};
    QTest::newRow("a category's button in the prompt's place") << "Option2"
                                                               << "Option4" << QStringList{"cat2"};
}

// Drawing a control twice, at the option button's own repaint and again from the event loop, would double the
// cost of a switch.
void MainWindowStatesTest::aSwitchDrawsEachShownControlOnce() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, shown);
    MainWindowDriver driver;
    // The controls must exist before counters can be attached to them, and opening the panels now
    // keeps their first building out of the count.
    driver.openEveryPanel();
    driver.click(from);
    // Delivers the paints that belong to the starting state, so the counters attached below start
    // with nothing pending from it.
    QCoreApplication::sendPostedEvents();
    // Held by pointer because a QObject can be neither copied nor moved, which a vector needs when
    // it grows.
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (const QString& name : shown) {
        counters.push_back(std::make_unique<PaintCounter>(paintedPart(driver.find(name))));
    }
    driver.click(to);
    // The counters take in both the paints made during the click and those that were only posted
    // by it, so a second drawing shows up whichever way it comes.
    QCoreApplication::sendPostedEvents();
    // The counters were added in the order of `shown`, so `i` moves along with `name` to find each
    // one's counter.
    for (int i = 0; const QString& name : shown) {
        const int paints = counters[static_cast<std::size_t>(i++)]->paints;
        // Exactly one is asked for: 0 means the control was shown but not drawn, and 2 or more
        // means it was drawn again needlessly.
        QVERIFY2(driver.find(name)->isVisible() && paints == 1,
                 qPrintable(QString("%1 drawn %2 times").arg(name).arg(paints)));
    }
}

// Choosing an entry that is checked already must do the same work as a real change and leave that
// entry checked, which the second and third rows cover.
void MainWindowStatesTest::versionMenuRunsItsSixSteps_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("fireRedChecked");
    QTest::addColumn<QString>("mode");

    QTest::newRow("R / S") << QStringList{"menuRuby"} << false << "R/S Mode";
    QTest::newRow("R / S twice") << QStringList{"menuRuby", "menuRuby"} << false << "R/S Mode";
    QTest::newRow("FR / LG while checked") << QStringList{"menuFireRed"} << true << "FR/LG Mode";
    QTest::newRow("back to FR / LG") << QStringList{"menuRuby", "menuFireRed"} << true << "FR/LG Mode";
}

void MainWindowStatesTest::versionMenuRunsItsSixSteps() {
    QFETCH(QStringList, entries);
    QFETCH(bool, fireRedChecked);
    QFETCH(QString, mode);
    MainWindowDriver driver;
    driver.click("Option9");
    for (const QString& entry : entries) {
        // An entry is chosen before every menu choice, so there is a result to clear each time.
        // Without it the second round would find the captions already reset and prove nothing.
        driver.chooseEntry("List13", "Abra");
        QCOMPARE(driver.caption("Label20"), "Abra takes");
        driver.chooseMenuEntry(entry);
        // The species, the number of steps and the hours are gone, and just the fixed words of
        // each caption are left.
        QCOMPARE(driver.caption("Label20"), "takes");
        QCOMPARE(driver.caption("Label21"), "steps");
        QCOMPARE(driver.caption("Label24"), "hours.");
    }
    QCOMPARE(driver.find<QAction>("menuFireRed")->isChecked(), fireRedChecked);
    // The two version entries exclude each other, so one flag gives the expected state of both.
    QCOMPARE(driver.find<QAction>("menuRuby")->isChecked(), !fireRedChecked);
    QCOMPARE(driver.caption("themode"), mode);
    // These two captions are fixed words between the results and must come through the clearing
    // unchanged.
    QCOMPARE(driver.caption("Label22"), "to hatch, so");
    QCOMPARE(driver.caption("Label23"), "it would take");
}

// Works out a result in the by-hours and by-level modes and selects a hatch entry, then changes
// the version. Unlike the hatch results, these must all survive the change.
void MainWindowStatesTest::versionSwitchKeepsResultsAndSelection() {
    MainWindowDriver driver;
    driver.retype("Text1", "0.1");
    driver.click("calhours");
    driver.click("Option2");
    driver.retype("Text4", "50");
    driver.click("Option5");
    driver.click("cat3");
    driver.click("Option9");
    driver.chooseEntry("List13", "Eevee");
    // Taken just before the switch, so the comparison shows what the menu entry alone changes.
    const QStringList visible = driver.visibleControls();

    driver.chooseMenuEntry("menuRuby");
    QCOMPARE(driver.visibleControls(), visible);
    QCOMPARE(driver.find<QListWidget>("List13")->currentItem()->text(), "Eevee");
    // Qt keeps the current item and the selection apart, so both are checked.
    QVERIFY(driver.find<QListWidget>("List13")->currentItem()->isSelected());
    // These captions belong to the two modes that are not on show now. They are read while hidden:
    // 0.1 hours must still give 408, and level 50 must still give 30.64 hours.
    QCOMPARE(driver.caption("Label1"), "408");
    QCOMPARE(driver.caption("Label4"), "0.1 hours.");
    QCOMPARE(driver.caption("Label11"), "50");
    QCOMPARE(driver.caption("Label8"), "in 30.64 hours.");
    QVERIFY(driver.find<QRadioButton>("Option9")->isChecked());
}

void MainWindowStatesTest::windowOpensWithItsClientAreaInPlace() {
    MainWindowDriver driver;
    QWidget* client = driver.window->centralWidget();
    QCOMPARE(client->size(), QSize(578, 282));
    // Where a compositor places the window, the program has no say over its position on the
    // screen, so this check is left out there. The size is checked either way.
    if (!compositorOwnsTheScreen()) {
        // At 15 twips to a pixel, 3585 / 15 = 239 and 1980 / 15 = 132.
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(239, 132));  // 3585, 1980 twips
    }
    QCOMPARE(driver.window->windowTitle(), "Tavrin");
    QCOMPARE(driver.window->objectName(), "Tavrin");
    QVERIFY(!driver.window->windowIcon().isNull());
    QCOMPARE(driver.find("Text1")->geometry(), QRect(16, 104, 113, 19));
    QCOMPARE(driver.find("Option9")->geometry(), QRect(8, 51, 113, 17));  // inside Frame2
    QCOMPARE(driver.find("Image1")->geometry(), QRect(508, 207, 75, 75));
    QVERIFY(driver.find("Frame2")->isAncestorOf(driver.find("Option9")));
    // Frame1 and Option8 belong to the by-level panel, which has to be opened before they can be
    // found.
    driver.click("Option2");
    QVERIFY(driver.find("Frame1")->isAncestorOf(driver.find("Option8")));
    // The label shows the host alone, without scheme or path. The expected text is taken from the
    // configured address, so the test holds when a build sets another one.
    QCOMPARE(driver.caption("Label32"), QUrl(tavrin::ui::homePageUrl).host());  // tavrin.example.org by default
    QCOMPARE(driver.find("Label32")->cursor().shape(), Qt::ArrowCursor);
}

void MainWindowStatesTest::resizingMovesNothing() {
    MainWindowDriver driver;
    driver.openEveryPanel();
    driver.click("Option2");
    QHash<const QWidget*, QRect> before;
    // The search goes through all levels, so controls inside the frames are included, and with
    // every panel opened so are those of the hidden modes.
    const QList<QWidget*> controls = driver.window->centralWidget()->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        before.insert(control, control->geometry());
    }
    // Much larger than the opening size of 578 x 282, then smaller in both directions, then just a
    // little taller.
    for (const QSize size : {QSize(900, 700), QSize(200, 120), QSize(578, 300)}) {
        driver.window->resize(size);
        // Lets the pending resize and layout events run; otherwise the old geometry would be
        // compared before anything could have moved.
        QTest::qWait(0);
        for (const QWidget* control : controls) {
            QCOMPARE(control->geometry(), before.value(control));
        }
    }
}

// Single pixels in the client area's own coordinates, each expected to be the dark blue background
// or a white line.
void MainWindowStatesTest::colourAndLinesOfTheClientArea_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    const QColor white(255, 255, 255);
    const QColor darkBlue(0, 0, 110);
    QTest::newRow("empty middle column") << QPoint(260, 100) << darkBlue;
    QTest::newRow("empty right column") << QPoint(470, 60) << darkBlue;
    QTest::newRow("no line along the top") << QPoint(260, 0) << darkBlue;
    QTest::newRow("Line1, left edge") << QPoint(1, 150) << white;
    QTest::newRow("Line2, left divider") << QPoint(144, 150) << white;
    QTest::newRow("Line3, above the version") << QPoint(260, 224) << white;
    QTest::newRow("Line4, right divider") << QPoint(376, 150) << white;
    QTest::newRow("Line5, bottom edge") << QPoint(300, 280) << white;
    QTest::newRow("Line6, right edge") << QPoint(576, 100) << white;
    QTest::newRow("Line7, above the footer") << QPoint(420, 208) << white;
    QTest::newRow("lines are 3 pixels wide") << QPoint(145, 150) << white;
    QTest::newRow("and no wider") << QPoint(146, 150) << darkBlue;
}

void MainWindowStatesTest::colourAndLinesOfTheClientArea() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    MainWindowDriver driver;
    // Rendered straight into a picture, so neither the window's place on the screen nor another
    // window over it matters.
    const QImage client = driver.window->centralWidget()->grab().toImage();
    QCOMPARE(client.pixelColor(pixel), colour);
}

// One control of each kind with the default font, then the labels with a font of their own. At 96
// dots per inch the odd sizes are whole pixels: 9.75 x 96 / 72 = 13 and 15.75 x 96 / 72 = 21.
void MainWindowStatesTest::fontsOfTheControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    QTest::newRow("text box: default") << "Text1"
                                       << "Liberation Sans" << 8.0 << false;
    QTest::newRow("label: default") << "Label1"
                                    << "Liberation Sans" << 8.0 << false;
    QTest::newRow("frame: default") << "Frame1"
                                    << "Liberation Sans" << 8.0 << false;
    QTest::newRow("option in a frame: default") << "Option6"
                                                << "Liberation Sans" << 8.0 << false;
    QTest::newRow("list: default") << "List13"
                                   << "Liberation Sans" << 8.0 << false;
    QTest::newRow("button: default") << "cat4"
                                     << "Liberation Sans" << 8.0 << false;
    QTest::newRow("species header") << "Label16"
                                    << "Arial" << 9.75 << true;
    QTest::newRow("hatch header") << "Label12"
                                  << "Arial" << 9.75 << true;
    QTest::newRow("version label") << "themode"
                                   << "Arial" << 15.75 << true;
    QTest::newRow("name and version") << "Label33"
                                      << "Arial" << 9.75 << false;
    QTest::newRow("site label") << "Label32"
                                << "Arial" << 9.75 << true;
}

void MainWindowStatesTest::fontsOfTheControls() {
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    MainWindowDriver driver;
    driver.openEveryPanel();
    const QFont font = driver.find(control)->font();
    // Drawn in the face that family names here: Arial, or the stand-in the font matcher gives for it.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(family)).family());
    // Size and weight are read from the font the control asks for, so they do not depend on which
    // face the font matcher found.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
}

// Where the style puts a frame's title, from its left indent to the end of the text.
QRect titleRect(QGroupBox* frame) {
    // The option is filled by hand because the group box's own method for it is protected. The
    // style works out the rectangle from the option, so without the title or the subcontrols it
    // would not describe this frame.
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

// Where the style starts an option button's text, right of its indicator.
int optionTextLeft(QRadioButton* option) {
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option).left();
}

// Where a control's caption starts, or nothing for controls without one. Labels and buttons centre it.
std::optional<qreal> captionLeft(QWidget* control, const QString& caption) {
    // A control 113 wide with a caption 53 wide starts it at 30. A caption wider than its control
    // gives a negative start, which everyCaptionFitsItsControl then reports as ink left of the
    // edge.
    const qreal centred = (control->width() - QFontMetricsF(control->font()).horizontalAdvance(caption)) / 2;
    if (qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control)) {
        return centred;
    }
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        return optionTextLeft(option);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        return titleRect(frame).left();
    }
    // Text boxes, lists and plain widgets end up here and are passed over by the test.
    return std::nullopt;
}

QString caption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    // QAbstractButton covers both the push buttons and the option buttons.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    return {};
}

// The widths were laid out for a small font; a larger default cuts "1,059,860" and "Calculate by hours" short.
void MainWindowStatesTest::everyCaptionFitsItsControl() {
    MainWindowDriver driver;
    driver.openEveryPanel();
    for (QWidget* control : driver.window->centralWidget()->findChildren<QWidget*>()) {
        const QString text = caption(control);
        const std::optional<qreal> left = captionLeft(control, text);
        if (text.isEmpty() || !left) {
            continue;
        }
        // tightBoundingRect gives the drawn shape of the text measured from where it starts, so it
        // is moved to the caption's start to lie in the control's coordinates. The drawn shape can
        // reach beyond the advance width, so the advance alone could miss a cut letter.
        const QRectF ink = QFontMetricsF(control->font()).tightBoundingRect(text).translated(*left, 0);
        const QString where = QString("%1: ink from %2 to %3, line %4 high, in %5 x %6")
                                  .arg(control->objectName())
                                  .arg(ink.left())
                                  .arg(ink.right())
                                  .arg(control->fontMetrics().height())
                                  .arg(control->width())
                                  .arg(control->height());
        QVERIFY2(ink.left() >= 0 && ink.right() <= control->width(), qPrintable(where));
        // The full line height is compared and not the height of the ink, so the result does not
        // depend on whether this caption has tall or hanging letters.
        QVERIFY2(control->fontMetrics().height() <= control->height(), qPrintable(where));
    }
}

void MainWindowStatesTest::exitClosesTheWindow() {
    MainWindowDriver driver;
    driver.chooseMenuEntry("menuExit");
    // The driver still holds the window after it has closed, so it can be asked whether it is
    // visible.
    QVERIFY(!driver.window->isVisible());
    QVERIFY(driver.messages.isEmpty());
}

// Supplies main() with an application object and runs the slots above. The moc output follows
// because the class is declared in this source file.
QTEST_MAIN(MainWindowStatesTest)
#include "main_window_states_test.moc"
