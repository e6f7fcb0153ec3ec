// The program keeps running while a help window is open, and ends when the last window closes.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "ui/help/help_windows.h"

using namespace tavrin::ui;

class HelpLifetimeTest : public QObject {
    Q_OBJECT

  private slots:
    void helpWindowOutlivesMainWindow_data();
    void helpWindowOutlivesMainWindow();
};

void HelpLifetimeTest::helpWindowOutlivesMainWindow_data() {
    QTest::addColumn<bool>("instructions");
    QTest::newRow("Instructions window") << true;
    QTest::newRow("About window") << false;
}

void HelpLifetimeTest::helpWindowOutlivesMainWindow() {
    QFETCH(bool, instructions);
    // Looks the window up afresh on each call, so the same lambda can find it open and, after it
    // closes, find null.
    const auto helpWindow = [instructions] { return instructions ? instructionsWindow() : aboutWindow(); };
    QWidget mainWindow;
    mainWindow.show();
    instructions ? showInstructionsWindow() : showAboutWindow();

    // Stays false if closing the main window ends the loop, because exec() then returns before the
    // 100 ms timer fires.
    bool runningAfterMainClosed = false;
    bool timedOut = false;
    // A zero timer closes the window from inside exec(), where the last-window-closed rule
    // applies. mainWindow lives on the stack, so closing does not destroy it and the later timers
    // keep their context object.
    QTimer::singleShot(0, &mainWindow, [&] { mainWindow.close(); });
    // Runs only if closing the main window left the event loop going.
    QTimer::singleShot(100, &mainWindow, [&] {
        runningAfterMainClosed = helpWindow() != nullptr;
        if (runningAfterMainClosed) {
            helpWindow()->close();
        }
    });
    // Upper bound on the run: a loop that outlives its last window would otherwise hang the test.
    QTimer::singleShot(5000, &mainWindow, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(runningAfterMainClosed, "the program ended with the main window");
    QVERIFY2(!timedOut, "the program kept running after its last window closed");
    QCOMPARE(helpWindow(), nullptr);
}

QTEST_MAIN(HelpLifetimeTest)
#include "help_lifetime_test.moc"
