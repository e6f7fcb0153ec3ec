// A text box keeps its edits for undo, but not without end: long pastes over and over, as in a session left open
// for days, leave the memory where it was.
#include <malloc.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "main_window_driver.h"
#include "window_system.h"

namespace {

void settle() {
    QCoreApplication::processEvents();
}

// Selects all of the box and pastes the clipboard over it, as a user does with Ctrl+A and Ctrl+V.
void pasteOver(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Large blocks are mapped on their own, outside the arena.
std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Pastes full-length texts over the box, and lets the event loop run after each, until its undo history starts
// afresh; `afterEach` runs before the event loop does. False if it never does.
bool pasteUntilTheHistoryStartsAfresh(QLineEdit* box, const std::function<void()>& afterEach = {}) {
    const QString nines(box->maxLength(), '9');
    const QString zeros(box->maxLength(), '0');
    for (int paste = 0; paste < 100; ++paste) {
        pasteOver(box, paste % 2 == 0 ? nines : zeros);
        if (afterEach) {
            afterEach();
        }
        settle();
        if (!box->isUndoAvailable()) {
            return true;
        }
    }
    return false;
}

}  // namespace

class MainWindowUndoTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { TAVRIN_SKIP_WITHOUT_A_SEAT(); }  // pasting needs the clipboard
    void undoWorksAsLongAsTheEditsAreFew();
    void manyLongPastesStartTheHistoryAfreshAndKeepTheText();
    void theCursorAndSelectionStayWhenTheHistoryStartsAfresh();
    void pastingLongTextsOverText1AgainAndAgainKeepsTheMemory();
};

void MainWindowUndoTest::undoWorksAsLongAsTheEditsAreFew() {
    MainWindowDriver driver;
    auto* hours = driver.find<QLineEdit>("Text1");
    driver.retype("Text1", "402");
    settle();
    QTest::keyClick(hours, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(hours->text(), "0");
}

void MainWindowUndoTest::manyLongPastesStartTheHistoryAfreshAndKeepTheText() {
    MainWindowDriver driver;
    auto* hours = driver.find<QLineEdit>("Text1");
    QVERIFY(pasteUntilTheHistoryStartsAfresh(hours));
    const QString pasted = hours->text();
    QCOMPARE(pasted.size(), hours->maxLength());
    QCOMPARE(hours->cursorPosition(), pasted.size());

    QTest::keyClick(hours, Qt::Key_Backspace);  // and the edits after it can be undone as before
    QTest::keyClick(hours, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(hours->text(), pasted);
}

void MainWindowUndoTest::theCursorAndSelectionStayWhenTheHistoryStartsAfresh() {
    MainWindowDriver driver;
    driver.click("Option2");
    auto* level = driver.find<QLineEdit>("Text4");
    QVERIFY(
        pasteUntilTheHistoryStartsAfresh(level, [level] { QTest::keyClick(level, Qt::Key_Home, Qt::ShiftModifier); }));
    QCOMPARE(level->selectionStart(), 0);
    QCOMPARE(level->selectionLength(), level->maxLength());
    QCOMPARE(level->cursorPosition(), 0);
}

// Each such paste used to be kept for undo, character by character, for as long as the window was open.
void MainWindowUndoTest::pastingLongTextsOverText1AgainAndAgainKeepsTheMemory() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps no count of the heap in use");
#endif
    MainWindowDriver driver;
    auto* hours = driver.find<QLineEdit>("Text1");
    const auto pasteAgainAndAgain = [hours](int times) {
        for (int paste = 0; paste < times; ++paste) {
            pasteOver(hours, QString(hours->maxLength(), paste % 2 == 0 ? '9' : '0'));
            settle();
        }
    };
    pasteAgainAndAgain(20);
    const std::size_t before = heapInUse();
    pasteAgainAndAgain(200);
    const std::size_t grown = heapInUse() - std::min(before, heapInUse());
    QVERIFY2(grown < std::size_t{256} * 1024, qPrintable(QString("the heap grew by %1 KiB").arg(grown / 1024)));
}

QTEST_MAIN(MainWindowUndoTest)
#include "main_window_undo_test.moc"
