// The Help menu and the site label lead to the help windows and the maker's pages, and an open help window
// keeps the program running after the main window has closed.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "main_window_driver.h"
#include "ui/help/help_windows.h"
#include "ui/help/web_links.h"
#include "ui/shared/site_settings.h"
#include "window_system.h"

using namespace tavrin::ui;

namespace {

// Any name other than "instructions2" gives the About window, so a further help window needs its
// own case here. The result is null while the window asked for is not open.
QWidget* helpWindowNamed(const QString& name) {
    return name == "instructions2" ? instructionsWindow() : aboutWindow();
}

// Menu entries are actions, not widgets, so they cannot be clicked with the mouse by name and are
// triggered instead.
void use(const MainWindowDriver& driver, const QString& name, bool menuEntry) {
    menuEntry ? driver.chooseMenuEntry(name) : driver.click(name);
}

// Records the pages asked for instead of starting a browser, which starts or not as the test says.
struct OpenerRecorder {
    // The opener captures this, so the recorder has to stay at one address for as long as it is
    // installed. The value returned by the call, the opener it replaces, is kept for the
    // destructor to put back.
    explicit OpenerRecorder(bool browserStarts)
        : previous(setUrlOpener([this, browserStarts](const QUrl& url) {
              opened << url.toString();
              return browserStarts;
          })) {}
    ~OpenerRecorder() { setUrlOpener(previous); }

    // Declared before previous because members are initialised in that order: the list has to
    // exist before the opener that writes to it is installed.
    QStringList opened;
    UrlOpener previous;
};

}  // namespace

class MainWindowHelpTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void helpMenuOpensEachWindowOnce_data();
    void helpMenuOpensEachWindowOnce();
    void linksOpenTheirPages_data();
    void linksOpenTheirPages();
    void failingBrowserIsToldOverTheMainWindow_data();
    void failingBrowserIsToldOverTheMainWindow();
    void siteLinkOpensFromTheKeyboard();
    void helpWindowKeepsTheProgramRunning_data();
    void helpWindowKeepsTheProgramRunning();
};

// Runs after each test function and each data row. Help windows have no parent, so they outlive
// the driver's main window and would still be open in the next row.
void MainWindowHelpTest::cleanup() {
    for (QWidget* window : {instructionsWindow(), aboutWindow()}) {
        if (window != nullptr) {
            window->close();
        }
    }
    // No event loop runs between the tests, so deletions put off until later are carried out here;
    // otherwise a closed window could still be found by the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MainWindowHelpTest::helpMenuOpensEachWindowOnce_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("helpWindow");
    QTest::newRow("Instructions") << "menuInstructions"
                                  << "instructions2";
    QTest::newRow("About Tavrin") << "menuAbout"
                                  << "errorfix";
}

void MainWindowHelpTest::helpMenuOpensEachWindowOnce() {
    QFETCH(QString, entry);
    QFETCH(QString, helpWindow);
    MainWindowDriver driver;
    driver.chooseMenuEntry(entry);
    QWidget* opened = helpWindowNamed(helpWindow);
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->objectName(), helpWindow);
    // Without a parent the help window is not closed or destroyed along with the main window.
    QCOMPARE(opened->parentWidget(), nullptr);
    QVERIFY(!opened->isModal());

    driver.chooseMenuEntry(entry);
    // Choosing the entry again must lead to the same window object, not to a second copy.
    QCOMPARE(helpWindowNamed(helpWindow), opened);
    QVERIFY(driver.window->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowHelpTest::linksOpenTheirPages_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("menuEntry");
    QTest::addColumn<QString>("address");
    QTest::newRow("site label: home page") << "Label32" << false << QString::fromLatin1(homePageUrl);
    // The second column tells use() how to reach the link: false clicks a control, true triggers a
    // menu entry.
    QTest::newRow("Bug Report opens the bug-report page") << "menuReport" << true << QString::fromLatin1(bugReportUrl);
}

void MainWindowHelpTest::linksOpenTheirPages() {
    QFETCH(QString, link);
    QFETCH(bool, menuEntry);
    QFETCH(QString, address);
    OpenerRecorder opener(true);
    MainWindowDriver driver;
    const QStringList visibleBefore = driver.visibleControls();
    // Following the link twice must ask for the page twice, so a repeated request is not
    // swallowed.
    use(driver, link, menuEntry);
    use(driver, link, menuEntry);
    // The extra parentheses keep the comma inside the braces from being read as one between macro
    // arguments.
    QCOMPARE(opener.opened, (QStringList{address, address}));
    QCOMPARE(driver.messages, QStringList{});
    QCOMPARE(driver.visibleControls(), visibleBefore);
}

void MainWindowHelpTest::failingBrowserIsToldOverTheMainWindow_data() {
    linksOpenTheirPages_data();
}

void MainWindowHelpTest::failingBrowserIsToldOverTheMainWindow() {
    QFETCH(QString, link);
    QFETCH(bool, menuEntry);
    QFETCH(QString, address);
    OpenerRecorder opener(false);
    MainWindowDriver driver;
    QList<QWidget*> parents;
    // The driver's own sink drops the parent widget, so this one stands in for it to record the
    // parent too, while still adding the text to the driver's messages.
    const MessageSink driverSink = setMessageSink([&](QWidget* parent, const QString& text) {
        parents << parent;
        driver.messages << text;
    });
    use(driver, link, menuEntry);
    // Put back before the checks, because a failed check leaves the function at once and the
    // temporary sink refers to its local variables.
    setMessageSink(driverSink);
    QCOMPARE(opener.opened, QStringList{address});
    QCOMPARE(driver.messages, QStringList{"Tavrin could not open a web browser. The page is at " + address});
    QCOMPARE(parents, QList<QWidget*>{driver.window.get()});
}

// The site label is the last Tab stop, after the hatch list, and Return presses it.
void MainWindowHelpTest::siteLinkOpensFromTheKeyboard() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    OpenerRecorder opener(true);
    MainWindowDriver driver;
    driver.click("Option9");
    driver.find("List13")->setFocus(Qt::TabFocusReason);
    // Tab from the hatch list is used instead of setting the focus on the label, so the test also
    // shows that the label can be reached by keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver.find("Label32"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(opener.opened, QStringList{QString::fromLatin1(homePageUrl)});
}

void MainWindowHelpTest::helpWindowKeepsTheProgramRunning_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("helpWindow");
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Instructions open, main window closed by its close box") << "menuInstructions"
                                                                            << "instructions2" << false;
    QTest::newRow("About open, main window closed by Exit") << "menuAbout"
                                                            << "errorfix" << true;
}

// The event loop runs for real here. At 0 ms the main window closes, at 100 ms the help window is
// checked and closed, and the loop should then end by itself. If it ended with the main window,
// the second step would not run and runningAfterMainClosed would stay false.
void MainWindowHelpTest::helpWindowKeepsTheProgramRunning() {
    QFETCH(QString, entry);
    QFETCH(QString, helpWindow);
    QFETCH(bool, byExit);
    MainWindowDriver driver;
    QWidget* window = driver.window.get();
    driver.chooseMenuEntry(entry);

    bool runningAfterMainClosed = false;
    bool timedOut = false;
    // Queued so that it runs once exec() has started. The cast to void gives both branches the
    // same type, since close() returns a bool. The timers use the window as context, so one that
    // has not fired is dropped when the driver destroys the window and cannot touch these locals
    // later.
    QTimer::singleShot(0, window, [&] { byExit ? driver.chooseMenuEntry("menuExit") : void(window->close()); });
    // Runs only if closing the main window left the event loop going.
    QTimer::singleShot(100, window, [&] {
        QWidget* open = helpWindowNamed(helpWindow);
        runningAfterMainClosed = open != nullptr && !window->isVisible();
        if (open != nullptr) {
            // Closes the last open window, which is what should make exec() return.
            open->close();
        }
    });
    // Ends a loop that did not stop by itself, so the test fails with a message instead of
    // hanging.
    QTimer::singleShot(5000, window, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();

    QVERIFY2(runningAfterMainClosed, "the program ended with the main window");
    QVERIFY2(!timedOut, "the program kept running after its last window closed");
    QCOMPARE(helpWindowNamed(helpWindow), nullptr);
}

QTEST_MAIN(MainWindowHelpTest)
#include "main_window_help_test.moc"
