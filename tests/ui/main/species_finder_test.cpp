#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "key_input.h"
#include "tavrin/core.h"
#include "ui/main/species_finder.h"
#include "ui/main/species_match_model.h"
#include "window_system.h"

using tavrin::SpeciesPanel;
using tavrin::ui::SpeciesFinder;

namespace {

// The species that `picked`'s one emission chose, by its name in the core's lists: list k - 1 is category k's.
QString pickedName(SpeciesPanel panel, const QSignalSpy& picked) {
    // Anything but a single pick comes back as text such as "0 picks", so the caller's QCOMPARE
    // fails and shows the count.
    if (picked.size() != 1) {
        return QStringLiteral("%1 picks").arg(picked.size());
    }
    const int list = picked.front().at(0).toInt();
    const auto row = static_cast<std::size_t>(picked.front().at(1).toInt());
    // Hatching has a single table, so another list number is reported instead of being used to
    // look up a name.
    if (panel == SpeciesPanel::Hatching && list != 0) {
        return QStringLiteral("list %1").arg(list);
    }
    // The signal counts lists from 0 and the core counts categories from 1: list 0 is category 1.
    const std::string_view name =
        panel == SpeciesPanel::Hatching ? tavrin::hatchTable()[row].name : tavrin::categorySpecies(list + 1)[row];
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A window with another field, where the focus is before the finder opens, and the finder.
struct FinderWindow {
    FinderWindow() {
        window.setFont(QFont(QStringLiteral("Liberation Sans"), 8));  // as the main window's client area sets its own
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        // The window owns the finder as its child. It is placed by hand because it is not part of
        // the layout.
        finder = new SpeciesFinder(&window);
        finder->setGeometry(10, 40, 160, 24);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        // Keyboard focus is given only in an active window, so setFocus() has to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
    }

    void open(SpeciesPanel panel) const { finder->open(panel); }

    // Keys go to the popup while it is open, which hands them to the field, as the application routes them.
    void type(const QString& text) const { typeAsKeys(text, finder); }

    void press(Qt::Key key) const { QTest::keyClick(keyTarget(finder), key); }

    // What the popup lists, or nothing while it is hidden.
    QStringList popupEntries() const {
        // A hidden popup and an empty one both give an empty list. Rows are read from the model,
        // so those scrolled out of sight count too.
        QStringList entries;
        QAbstractItemView* popup = finder->popup();
        if (popup && popup->isVisible()) {
            for (int row = 0; row < popup->model()->rowCount(); ++row) {
                entries << popup->model()->index(row, 0).data().toString();
            }
        }
        return entries;
    }

    // Call this only once the popup exists, as after typing something that matches.
    QString currentEntry() const { return finder->popup()->currentIndex().data().toString(); }

    QWidget window;
    // Created without a parent; the window takes ownership when the constructor adds it to the
    // layout.
    QLineEdit* other = new QLineEdit;
    SpeciesFinder* finder = nullptr;
};

}  // namespace

class SpeciesFinderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TAVRIN_SKIP_WITHOUT_A_SEAT(); }  // the field needs the focus, the popup a grab
    void hiddenUntilOpened();
    void typingListsTheMatchesBestFirst();
    void enterPicksTheFirstMatch_data();
    void enterPicksTheFirstMatch();
    void arrowKeysPickAnother();
    void aClickPicksAnEntry();
    void speciesInNoListAreShownButCannotBePicked();
    void noMatchIsSaidInTheField();
    void escapeClosesWithoutAPick();
    void leavingTheFieldClosesIt();
    void popupEntriesAreReadable();
    void popupEndsOnAWholeRowBesideTheField_data();
    void popupEndsOnAWholeRowBesideTheField();
    void aSpeciesInSeveralListsNamesEachGroup();
    void eachOpeningStartsWithoutUndo();
};

void SpeciesFinderTest::hiddenUntilOpened() {
    FinderWindow w;
    // The finder was made before window.show(), which shows child widgets too, so it has to have
    // been hidden explicitly.
    QVERIFY(!w.finder->isVisible());
    QCOMPARE(w.finder->accessibleName(), "Find a species");
    // Typing at the closed finder must leave nothing behind: the text is empty once it opens.
    w.type("x");
    w.open(SpeciesPanel::ByLevel);
    QVERIFY(w.finder->isVisible());
    QVERIFY(w.finder->hasFocus());
    QCOMPARE(w.finder->text(), "");
    QVERIFY(w.popupEntries().isEmpty());
}

// Each opening starts the text and its undo history afresh: kept, every search's typing would stay for the life of
// the window, as a long random session showed in its memory.
void SpeciesFinderTest::eachOpeningStartsWithoutUndo() {
    FinderWindow w;
    w.open(SpeciesPanel::Hatching);
    w.type("pikachu");
    w.press(Qt::Key_Escape);
    // The second opening is the one under test: the first left "pikachu" and its edits behind when
    // Escape closed it.
    w.open(SpeciesPanel::Hatching);
    QCOMPARE(w.finder->text(), "");
    QVERIFY(!w.finder->isUndoAvailable());
    QCOMPARE(w.finder->maxLength(), 100);
}

void SpeciesFinderTest::typingListsTheMatchesBestFirst() {
    FinderWindow w;
    w.open(SpeciesPanel::ByLevel);
    w.type("bisa");
    // German names match as well. An entry gives the matched name first and then the English one
    // that the lists use.
    QCOMPARE(w.popupEntries(), (QStringList{"Bisaflor — Venusaur", "Bisaknosp — Ivysaur", "Bisasam — Bulbasaur"}));
    // The first entry is current without any arrow key, which is why Enter alone picks it.
    QCOMPARE(w.currentEntry(), "Bisaflor — Venusaur");
    QCOMPARE(QApplication::activePopupWidget(), w.finder->popup());
    QCOMPARE(w.finder->popup()->font(), w.finder->font());
    // Adds to the text, making "bisaf". Taking the letter away again must bring back all three
    // matches.
    w.type("f");
    QCOMPARE(w.popupEntries(), QStringList{"Bisaflor — Venusaur"});
    w.press(Qt::Key_Backspace);
    QCOMPARE(w.popupEntries().size(), 3);
    w.finder->clear();
    // Typed in hiragana, found under the katakana name.
    w.type("ふしぎだね");
    QCOMPARE(w.popupEntries(), QStringList{"フシギダネ — Bulbasaur"});
}

void SpeciesFinderTest::enterPicksTheFirstMatch_data() {
    QTest::addColumn<SpeciesPanel>("panel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("species");
    QTest::newRow("larvi finds Larvitar by level") << SpeciesPanel::ByLevel << "larvi"
                                                   << "Larvitar";
    QTest::newRow("chans finds Chansey on hatching") << SpeciesPanel::Hatching << "chans"
                                                     << "Chansey";
    QTest::newRow("bisasam finds Bulbasaur") << SpeciesPanel::ByLevel << "bisasam"
                                             << "Bulbasaur";
    // The sign is matched to the list's own spelling, which ends in "-F".
    QTest::newRow("nidoran♀ finds Nidoran-F") << SpeciesPanel::Hatching << "nidoran♀"
                                              << "Nidoran-F";
    // One "h" is missing from the typed name, and the pick still lands on the properly spelled
    // row.
    QTest::newRow("a misspelling finds the list's row") << SpeciesPanel::Hatching << "rhyorn"
                                                        << "Rhyhorn";
}

void SpeciesFinderTest::enterPicksTheFirstMatch() {
    QFETCH(SpeciesPanel, panel);
    QFETCH(QString, typed);
    QFETCH(QString, species);
    FinderWindow w;
    // A pick must be emitted once and also close both the field and its popup.
    QSignalSpy picked(w.finder, &SpeciesFinder::picked);
    w.open(panel);
    w.type(typed);
    w.press(Qt::Key_Return);
    QCOMPARE(pickedName(panel, picked), species);
    QVERIFY(!w.finder->isVisible());
    QVERIFY(!w.finder->popup()->isVisible());
}

void SpeciesFinderTest::arrowKeysPickAnother() {
    FinderWindow w;
    QSignalSpy picked(w.finder, &SpeciesFinder::picked);
    w.open(SpeciesPanel::ByLevel);
    w.type("nidoran");
    QCOMPARE(w.currentEntry(), "Nidoran-F");
    w.press(Qt::Key_Down);
    QCOMPARE(w.currentEntry(), "Nidoran-M");
    // From Nidoran-M the first Up returns to Nidoran-F and the second has nowhere to go: the
    // selection neither wraps round nor leaves the list.
    w.press(Qt::Key_Up);
    w.press(Qt::Key_Up);  // stays on the first
    QCOMPARE(w.currentEntry(), "Nidoran-F");
    w.press(Qt::Key_Down);
    // Key_Enter is the keypad's key and Key_Return, used elsewhere here, the main one; both must
    // pick.
    w.press(Qt::Key_Enter);
    QCOMPARE(pickedName(SpeciesPanel::ByLevel, picked), "Nidoran-M");
}

void SpeciesFinderTest::aClickPicksAnEntry() {
    FinderWindow w;
    QSignalSpy picked(w.finder, &SpeciesFinder::picked);
    w.open(SpeciesPanel::ByLevel);
    w.type("nidoran");
    QAbstractItemView* popup = w.finder->popup();
    const QModelIndex second = popup->model()->index(1, 0);
    // Item views take mouse events on their viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(second).center());
    QCOMPARE(pickedName(SpeciesPanel::ByLevel, picked), "Nidoran-M");
    QVERIFY(!w.finder->isVisible());
}

void SpeciesFinderTest::speciesInNoListAreShownButCannotBePicked() {
    FinderWindow w;
    QSignalSpy picked(w.finder, &SpeciesFinder::picked);
    w.open(SpeciesPanel::Hatching);
    w.type("pi");
    const QStringList entries = w.popupEntries();
    // Only the first four entries are compared, so further matches for "pi" do not matter. Species
    // missing from the hatching list keep their place among the others.
    QCOMPARE(entries.mid(0, 4),
             (QStringList{"Pichu", "Pidgeot (not in the list)", "Pidgeotto (not in the list)", "Pidgey"}));
    QCOMPARE(w.currentEntry(), "Pichu");
    QAbstractItemView* popup = w.finder->popup();
    // The model marks such an entry as disabled, and the checks below show that neither the arrow
    // keys nor a click can choose it.
    QVERIFY(!(popup->model()->index(1, 0).flags() & Qt::ItemIsEnabled));
    w.press(Qt::Key_Down);
    QCOMPARE(w.currentEntry(), "Pidgey");  // past the two that cannot be picked

    // Clicking the disabled Pidgeot must neither pick it nor close the popup.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(1, 0)).center());
    QCOMPARE(picked.size(), 0);
    QVERIFY(popup->isVisible());

    // Without this the next keys would be added to "pi".
    w.finder->clear();
    w.type("pikachu");
    QCOMPARE(w.popupEntries(), QStringList{"Pikachu (not in the list)"});
    // The only match is disabled, so Enter has nothing to pick and the finder stays open for
    // another try.
    w.press(Qt::Key_Return);
    QCOMPARE(picked.size(), 0);
    QVERIFY(w.finder->isVisible());
}

void SpeciesFinderTest::noMatchIsSaidInTheField() {
    FinderWindow w;
    QSignalSpy picked(w.finder, &SpeciesFinder::picked);
    w.open(SpeciesPanel::ByLevel);
    w.type("zzz");
    QVERIFY(w.popupEntries().isEmpty());
    // The message is read through the accessible description; the typed text itself stays
    // untouched, as checked below.
    QCOMPARE(w.finder->accessibleDescription(), "No species matches");
    w.press(Qt::Key_Return);
    QCOMPARE(picked.size(), 0);
    QVERIFY(w.finder->isVisible());
    QCOMPARE(w.finder->text(), "zzz");
    // Two deletions leave "z", and the message has to go.
    w.press(Qt::Key_Backspace);
    w.press(Qt::Key_Backspace);
    QCOMPARE(w.finder->accessibleDescription(), "");
}

void SpeciesFinderTest::escapeClosesWithoutAPick() {
    FinderWindow w;
    QSignalSpy picked(w.finder, &SpeciesFinder::picked);
    QSignalSpy cancelled(w.finder, &SpeciesFinder::cancelled);
    // Stands in for an owner that takes the focus back on cancelling. With w.other as the context
    // object, the connection ends when that field is destroyed.
    connect(w.finder, &SpeciesFinder::cancelled, w.other, [&] { w.other->setFocus(); });
    w.open(SpeciesPanel::ByLevel);
    w.type("bisa");
    QVERIFY(w.finder->popup()->isVisible());
    // One Escape closes popup and field together and gives one signal, not one for each.
    w.press(Qt::Key_Escape);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(picked.size(), 0);
    QVERIFY(!w.finder->isVisible());
    QVERIFY(!w.finder->popup()->isVisible());
    QVERIFY(w.other->hasFocus());
    w.open(SpeciesPanel::ByLevel);
    // Nothing was typed this time, so no popup is open and the field handles Escape by itself.
    w.press(Qt::Key_Escape);
    QCOMPARE(cancelled.size(), 2);
}

void SpeciesFinderTest::leavingTheFieldClosesIt() {
    FinderWindow w;
    QSignalSpy cancelled(w.finder, &SpeciesFinder::cancelled);
    w.open(SpeciesPanel::ByLevel);
    // A text without matches leaves no popup open, so the click goes straight to the other field.
    w.type("zzz");
    QTest::mouseClick(w.other, Qt::LeftButton);
    QVERIFY(w.other->hasFocus());
    QVERIFY(!w.finder->isVisible());
    // Cancelling may make a listener move the focus, as in the Escape test, so leaving by a click
    // stays silent and the focus remains where the user put it.
    QCOMPARE(cancelled.size(), 0);
}

void SpeciesFinderTest::popupEntriesAreReadable() {
    FinderWindow w;
    w.open(SpeciesPanel::Hatching);
    w.type("pidge");
    // Qt keeps and frees this interface, so it is not deleted here.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.finder->popup());
    QVERIFY(list);
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i) {
        read << list->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(read, w.popupEntries());
    QCOMPARE(read.front(), "Pidgeot (not in the list)");
    // Child 0 is Pidgeot, outside the hatching list, and child 2 is Pidgey, which can be picked. A
    // screen reader must be told the difference by state as well as by name.
    QVERIFY(!list->child(0)->state().selectable);
    QCOMPARE(list->child(0)->text(QAccessible::Description), "Cannot be picked here");
    QVERIFY(list->child(2)->state().selectable);
}

// The core's lists hold each species once; should one stand in two, each entry names its group.
void SpeciesFinderTest::aSpeciesInSeveralListsNamesEachGroup() {
    // Donphan stands at row 0 of list 0 and at row 1 of list 1, so one search gives two matches.
    const tavrin::SpeciesSearch search({{"Donphan"}, {"Bulbasaur", "Donphan"}});
    tavrin::ui::SpeciesMatchModel model;
    // The group names are indexed by list, so list 1 is shown as "1,250,000 EXP".
    model.setMatches(search.find("donphan"), {"1,000,000 EXP", "1,250,000 EXP"}, "not in the lists");
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), "Donphan (1,000,000 EXP)");
    QCOMPARE(model.index(1, 0).data().toString(), "Donphan (1,250,000 EXP)");
    // The second entry leads to list 1, row 1: an entry's place in the popup is not its row in the
    // list.
    QCOMPARE(model.pickAt(1), (tavrin::ListRow{1, 1}));
}

void SpeciesFinderTest::popupEndsOnAWholeRowBesideTheField_data() {
    QTest::addColumn<bool>("nearScreenBottom");
    QTest::newRow("below the field") << false;
    QTest::newRow("above the field, with no room below") << true;
}

// The popup shows whole rows and no part of the next, as many as fit, and still touches the field where it opens
// above it.
void SpeciesFinderTest::popupEndsOnAWholeRowBesideTheField() {
    QFETCH(bool, nearScreenBottom);
    FinderWindow w;
    if (nearScreenBottom) {
        const QRect screen = w.window.screen()->availableGeometry();
        w.window.move(w.window.x(), screen.bottom() - w.finder->geometry().bottom() - 20);
        QTRY_VERIFY(w.finder->mapToGlobal(QPoint(0, w.finder->height())).y() > screen.bottom() - 40);
    }
    w.open(SpeciesPanel::ByLevel);
    w.type("pi");  // more matches than the popup shows
    QAbstractItemView* popup = w.finder->popup();
    QVERIFY(popup->model()->rowCount() > 8);
    QCOMPARE(popup->viewport()->height(), 8 * popup->sizeHintForRow(0));
    const int fieldTop = w.finder->mapToGlobal(QPoint(0, 0)).y();
    const int fieldBottom = fieldTop + w.finder->height() - 1;
    const QRect place = popup->geometry();
    if (nearScreenBottom) {
        QVERIFY2(place.bottom() >= fieldTop - 1 && place.bottom() <= fieldTop,
                 qPrintable(QString::number(place.bottom())));
    } else {
        QVERIFY2(place.top() >= fieldBottom && place.top() <= fieldBottom + 1,
                 qPrintable(QString::number(place.top())));
    }
}

QTEST_MAIN(SpeciesFinderTest)
#include "species_finder_test.moc"
