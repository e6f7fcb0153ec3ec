// The Instructions and About windows as the user meets them: opened, switched between topics, raised, closed.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include "test_rows.h"
#include "ui/help/help_windows.h"
#include "ui/help/web_links.h"
#include "ui/shared/message_box.h"
#include "ui/shared/site_settings.h"
#include "ui/shared/windows_task_bar.h"
#include "window_system.h"
#include "x11_window.h"

using namespace tavrin::ui;

namespace {

const char* const kTextNames[] = {"general", "versions", "hours", "level", "hatch", "bugreport"};

QStringList visibleTexts(const QWidget* window) {
    QStringList names;
    for (const char* name : kTextNames) {
        const auto* text = window->findChild<QLabel*>(QString::fromLatin1(name));
        if (text != nullptr && text->isVisibleTo(window)) {
            names << text->objectName();
        }
    }
    return names;
}

void clickChild(QWidget* window, const QString& name) {
    auto* child = window->findChild<QWidget*>(name);
    QVERIFY2(child != nullptr, qPrintable(name));
    QTest::mouseClick(child, Qt::LeftButton);
}

void closeAndDelete(QWidget* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes as the main window does, letting its help windows go first.
class Owner : public QWidget {
  protected:
    void closeEvent(QCloseEvent* event) override {
        releaseHelpWindows();
        QWidget::closeEvent(event);
    }
};

// Counts the times a window stops being exposed, as when the window system unmaps it to change its kind.
class Unexposures : public QObject {
  public:
    explicit Unexposures(QWindow* window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !static_cast<QWindow*>(watched)->isExposed()) {
            ++m_count;
        }
        return false;
    }

    int count() const { return m_count; }

  private:
    int m_count = 0;
};

}  // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup();
    void windowsAreFixedAndParentless_data();
    void windowsAreFixedAndParentless();
    void labelsLookAsLaidOut_data();
    void labelsLookAsLaidOut();
    void firstOpeningShowsGeneralOnly();
    void topicShowsItsOwnText_data();
    void topicShowsItsOwnText();
    void clickElsewhereChangesNothing_data();
    void clickElsewhereChangesNothing();
    void keyboardReachesTheTopics();
    void secondOpeningRaisesTheSameWindowWithItsTopic();
    void reopeningAfterCloseShowsGeneral();
    void windowsBelongToTheirOwnerUntilItCloses_data();
    void windowsBelongToTheirOwnerUntilItCloses();
    void aboutShowsVersionAndHomePage();
    void aboutReactsToNoClick();
    void aboutOpensOnceAndIsRebuiltAfterClose();
    void bothWindowsLiveIndependently();
};

void HelpWindowsTest::cleanup() {
    for (QWidget* window : {instructionsWindow(), aboutWindow()}) {
        if (window != nullptr) {
            closeAndDelete(window);
        }
    }
}

void HelpWindowsTest::windowsAreFixedAndParentless_data() {
    QTest::addColumn<bool>("instructions");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("clientArea");
    QTest::newRow("Instructions at its stored place") << true << "instructions2"
                                                      << "Tavrin Instructions" << QRect(432, 199, 457, 121);
    QTest::newRow("About at its stored place") << false << "errorfix"
                                               << "About Tavrin" << QRect(363, 240, 207, 63);
}

void HelpWindowsTest::windowsAreFixedAndParentless() {
    QFETCH(bool, instructions);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, clientArea);
    instructions ? showInstructionsWindow() : showAboutWindow();
    QWidget* window = instructions ? instructionsWindow() : aboutWindow();
    QVERIFY(window != nullptr);
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->geometry(), clientArea);
    QCOMPARE(window->minimumSize(), clientArea.size());
    QCOMPARE(window->maximumSize(), clientArea.size());
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->isModal());
}

void HelpWindowsTest::windowsBelongToTheirOwnerUntilItCloses_data() {
    QTest::addColumn<bool>("instructions");
    QTest::newRow("Instructions") << true;
    QTest::newRow("About") << false;
}

// While the owner is open the task bar shows it alone, and the window stays above it. Left open after the owner
// closes, the window gets a task-bar entry of its own, the one way back to it once covered or minimised, and keeps
// its place, size and title-bar buttons without being hidden and shown again.
void HelpWindowsTest::windowsBelongToTheirOwnerUntilItCloses() {
    QFETCH(bool, instructions);
    Owner owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    instructions ? showInstructionsWindow(&owner) : showAboutWindow(&owner);
    QWidget* window = instructions ? instructionsWindow() : aboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowHandle()->transientParent(), owner.windowHandle());
    // Asked for again, the open window keeps its owner.
    instructions ? showInstructionsWindow(&owner) : showAboutWindow(&owner);
    QCOMPARE(window->windowHandle()->transientParent(), owner.windowHandle());
    const QWindow* handle = window->windowHandle();
    const QRect place = window->geometry();
    const Qt::WindowFlags hints = window->windowFlags() & ~Qt::WindowType_Mask;
    const Unexposures unexposures(window->windowHandle());
    const bool onX11 = x11::connected();
    const QPoint frame = onX11 ? x11::framePosition(window) : QPoint();
    const QList<quint32> buttons = onX11 ? x11::values(window, "_MOTIF_WM_HINTS") : QList<quint32>();
    if (onX11) {
        QCOMPARE(x11::atomNames(window, "_NET_WM_WINDOW_TYPE").value(0), "_NET_WM_WINDOW_TYPE_UTILITY");
        QVERIFY(x11::atomNames(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    }
    const bool onWindows = QGuiApplication::platformName() == QLatin1String("windows");
    if (onWindows) {  // an owned tool window: no button of its own
        QVERIFY(!windowsInTaskBar(window));
    }

    owner.close();

    QVERIFY(window->isVisible());
    QCOMPARE(window->windowHandle(), handle);
    QCOMPARE(window->windowHandle()->transientParent(), nullptr);
    QCOMPARE(window->windowType(), Qt::Window);
    QCOMPARE(window->windowHandle()->type(), Qt::Window);
    QCOMPARE(window->windowFlags() & ~Qt::WindowType_Mask, hints);
    QCOMPARE(window->windowHandle()->flags() & ~Qt::WindowType_Mask, hints);
    if (onX11) {
        // The window manager has taken every request once it has rewritten the window's state.
        QTRY_VERIFY(!x11::atomNames(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
        QCOMPARE(x11::atomNames(window, "_NET_WM_WINDOW_TYPE"), QStringList{"_NET_WM_WINDOW_TYPE_NORMAL"});
        QCOMPARE(x11::values(window, "WM_TRANSIENT_FOR"), QList<quint32>());
        QCOMPARE(x11::values(window, "_MOTIF_WM_HINTS"), buttons);
        QCOMPARE(x11::framePosition(window), frame);
    }
    if (onWindows) {  // Windows destroys the windows an owner owns as it closes
        QVERIFY(windowsInTaskBar(window));
    }
    QTest::qWait(50);  // room for a move or an unmap the window system might still report
    QCOMPARE(window->geometry(), place);
    QCOMPARE(window->minimumSize(), place.size());
    QCOMPARE(window->maximumSize(), place.size());
    QCOMPARE(unexposures.count(), 0);
}

void HelpWindowsTest::labelsLookAsLaidOut_data() {
    QTest::addColumn<bool>("instructions");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("help title: Arial bold, transparent") << true << "Label2"
                                                         << "Arial" << 9.75 << true << false;
    QTest::newRow("topic: default font, transparent") << true << "Label6"
                                                      << "Liberation Sans" << 8.0 << false << false;
    QTest::newRow("topic text: default font, transparent") << true << "bugreport"
                                                           << "Liberation Sans" << 8.0 << false << false;
    QTest::newRow("About name: Arial, opaque") << false << "errorfix"
                                               << "Arial" << 9.75 << false << true;
    QTest::newRow("About address: Arial, opaque") << false << "Label1"
                                                  << "Arial" << 9.75 << false << true;
}

void HelpWindowsTest::labelsLookAsLaidOut() {
    QFETCH(bool, instructions);
    QFETCH(QString, label);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, opaque);
    instructions ? showInstructionsWindow() : showAboutWindow();
    const QWidget* window = instructions ? instructionsWindow() : aboutWindow();
    const auto* shown = window->findChild<QLabel*>(label);
    QVERIFY(shown != nullptr);
    QCOMPARE(QFontInfo(shown->font()).family(), QFontInfo(QFont(family)).family());  // Arial or its stand-in
    QCOMPARE(shown->font().pointSizeF(), points);
    QCOMPARE(shown->font().bold(), bold);
    QCOMPARE(shown->autoFillBackground(), opaque);
    QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 0, 110));
}

void HelpWindowsTest::firstOpeningShowsGeneralOnly() {
    QCOMPARE(instructionsWindow(), nullptr);
    showInstructionsWindow();
    QWidget* window = instructionsWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(visibleTexts(window), QStringList{"general"});
    QVERIFY(window->findChild<QLabel*>("general")->text().startsWith("Tavrin is a program that's designed"));
}

void HelpWindowsTest::topicShowsItsOwnText_data() {
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wording");

    addTextRow("General after Bug Reports",
               {"Label7", "Label1", "General", "general", "levels you would gain, amount of time"});
    addTextRow("Switching Versions",
               {"Label1", "Label3", "Switching Versions", "versions", "differ in FireRed/LeafGreen and Ruby/Sapphire"});
    addTextRow("Calculate By Hours", {"Label1", "Label4", "Calculate By Hours", "hours", "(Figures are approximate)."});
    addTextRow("Calculate By Level",
               {"Label1", "Label5", "Calculate By Level", "level", "right as you put the Pokemon in daycare"});
    addTextRow("Calculate Hatching keeps its spelling",
               {"Label1", "Label6", "Calculate Hatching", "hatch", "approxmiately how long"});
    addTextRow("Bug Reports after Calculate Hatching",
               {"Label6", "Label7", "Bug Reports", "bugreport", "within 24 hours of the Bug Report."});
    addTextRow("the visible topic clicked again",
               {"Label5", "Label5", "Calculate By Level", "level", "approximately how long it will take"});
}

void HelpWindowsTest::topicShowsItsOwnText() {
    QFETCH(QString, shownBefore);
    QFETCH(QString, topic);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, wording);
    showInstructionsWindow();
    QWidget* window = instructionsWindow();
    clickChild(window, shownBefore);
    clickChild(window, topic);
    QCOMPARE(visibleTexts(window), QStringList{text});
    QCOMPARE(window->findChild<QLabel*>(topic)->text(), caption);
    QVERIFY(window->findChild<QLabel*>(text)->text().contains(wording));
}

void HelpWindowsTest::clickElsewhereChangesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("the title") << "Label2" << QPoint();
    QTest::newRow("the visible text") << "hatch" << QPoint();
    QTest::newRow("a line") << "Line1" << QPoint();
    QTest::newRow("empty window between two topics") << "instructions2" << QPoint(150, 50);
}

void HelpWindowsTest::clickElsewhereChangesNothing() {
    QFETCH(QString, target);
    QFETCH(QPoint, where);
    showInstructionsWindow();
    QWidget* window = instructionsWindow();
    clickChild(window, "Label6");
    QWidget* clicked = target == window->objectName() ? window : window->findChild<QWidget*>(target);
    QVERIFY(clicked != nullptr);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, where);
    QCOMPARE(visibleTexts(window), QStringList{"hatch"});
    QCOMPARE(instructionsWindow(), window);
}

void HelpWindowsTest::keyboardReachesTheTopics() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    showInstructionsWindow();
    QWidget* window = instructionsWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window);

    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Label1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Label4");
    QCOMPARE(visibleTexts(window), QStringList{"hours"});
}

void HelpWindowsTest::secondOpeningRaisesTheSameWindowWithItsTopic() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    showInstructionsWindow();
    QWidget* first = instructionsWindow();
    clickChild(first, "Label7");
    showAboutWindow();
    QTRY_COMPARE(QApplication::activeWindow(), aboutWindow());

    first->showMinimized();

    showInstructionsWindow();
    QCOMPARE(instructionsWindow(), first);
    QVERIFY(!first->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QCOMPARE(visibleTexts(first), QStringList{"bugreport"});
    int instructionsWindows = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        instructionsWindows += window->objectName() == "instructions2" ? 1 : 0;
    }
    QCOMPARE(instructionsWindows, 1);
}

void HelpWindowsTest::reopeningAfterCloseShowsGeneral() {
    showInstructionsWindow();
    QPointer<QWidget> first = instructionsWindow();
    clickChild(first, "Label6");
    first->close();
    QCOMPARE(instructionsWindow(), nullptr);

    showInstructionsWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(instructionsWindow() != nullptr);
    QCOMPARE(visibleTexts(instructionsWindow()), QStringList{"general"});
}

void HelpWindowsTest::aboutShowsVersionAndHomePage() {
    showAboutWindow();
    QWidget* window = aboutWindow();
    QVERIFY(window != nullptr);
    QString address = QString::fromLatin1(homePageUrl);
    QVERIFY2(address.endsWith('/'), "the home page is the site's root");
    address.chop(1);
    QVERIFY(address.startsWith("https://") || address.startsWith("http://"));
    QCOMPARE(window->findChild<QLabel*>("errorfix")->text(), "Tavrin Version 1.0");
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(), address);
}

void HelpWindowsTest::aboutReactsToNoClick() {
    QStringList opened;
    QStringList messages;
    const UrlOpener previousOpener = setUrlOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    const MessageSink previousSink = setMessageSink([&](QWidget*, const QString& text) { messages << text; });
    showAboutWindow();
    QWidget* window = aboutWindow();
    for (const char* name : {"Label1", "errorfix"}) {
        clickChild(window, name);
    }
    setUrlOpener(previousOpener);
    setMessageSink(previousSink);
    QCOMPARE(opened, QStringList{});
    QCOMPARE(messages, QStringList{});
    QCOMPARE(aboutWindow(), window);
}

void HelpWindowsTest::aboutOpensOnceAndIsRebuiltAfterClose() {
    showAboutWindow();
    QPointer<QWidget> first = aboutWindow();
    showAboutWindow();
    QCOMPARE(aboutWindow(), first.data());

    closeAndDelete(first);
    QVERIFY(first.isNull());
    QCOMPARE(aboutWindow(), nullptr);
    showAboutWindow();
    QVERIFY(aboutWindow() != nullptr);
    QVERIFY(aboutWindow()->isVisible());
}

void HelpWindowsTest::bothWindowsLiveIndependently() {
    showInstructionsWindow();
    clickChild(instructionsWindow(), "Label4");
    showAboutWindow();
    QVERIFY(instructionsWindow()->isVisible());

    closeAndDelete(aboutWindow());
    QCOMPARE(aboutWindow(), nullptr);
    QVERIFY(instructionsWindow() != nullptr);
    QCOMPARE(visibleTexts(instructionsWindow()), QStringList{"hours"});

    showAboutWindow();
    closeAndDelete(instructionsWindow());
    QCOMPARE(instructionsWindow(), nullptr);
    QVERIFY(aboutWindow() != nullptr && aboutWindow()->isVisible());
}

QTEST_MAIN(HelpWindowsTest)
#include "help_windows_test.moc"
