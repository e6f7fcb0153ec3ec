// The two web links reach the desktop's URL handler, and a browser that cannot start is told to the user.
#include <QTest>
#include <QWidget>

#include "ui/help/web_links.h"
#include "ui/shared/message_box.h"
#include "ui/shared/site_settings.h"

using namespace tavrin::ui;

namespace {

// Puts a recording opener and message sink in place for one test, and the previous ones back afterwards.
struct LinkRecorder {
    // Members are initialised in declaration order, not in the order written here. The three lists
    // are declared before the two saved handlers, so they exist by the time the lambdas capturing
    // this are installed. Moving the lists below the handlers would break that.
    explicit LinkRecorder(bool browserStarts)
        : previousOpener(setUrlOpener([this, browserStarts](const QUrl& url) {
              opened << url;
              return browserStarts;
          })),
          previousSink(setMessageSink([this](QWidget* parent, const QString& text) {
              messageParents << parent;
              messages << text;
          })) {}
    // Runs on an early return from a failed QCOMPARE too, so no handler pointing at a dead
    // recorder is left behind.
    ~LinkRecorder() {
        setUrlOpener(previousOpener);
        setMessageSink(previousSink);
    }

    QList<QUrl> opened;
    QStringList messages;
    QList<QWidget*> messageParents;
    UrlOpener previousOpener;
    MessageSink previousSink;
};

}  // namespace

class WebLinksTest : public QObject {
    Q_OBJECT

  private slots:
    void pagesReachTheOpener_data();
    void pagesReachTheOpener();
    void failingOpenerTellsWhereThePageIs_data();
    void failingOpenerTellsWhereThePageIs();
};

void WebLinksTest::pagesReachTheOpener_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << QString::fromLatin1(homePageUrl);
    QTest::newRow("bug-report page") << QString::fromLatin1(bugReportUrl);
}

void WebLinksTest::pagesReachTheOpener() {
    QFETCH(QString, address);
    LinkRecorder recorder(true);
    QWidget mainWindow;
    // Called twice with the same address: each request must reach the opener, with no merging of
    // repeats.
    openInNewBrowserWindow(&mainWindow, address);
    openInNewBrowserWindow(&mainWindow, address);
    QCOMPARE(recorder.opened, (QList<QUrl>{QUrl(address), QUrl(address)}));
    // Comparing the text as well shows that turning the address into a QUrl did not rewrite it.
    QCOMPARE(recorder.opened.front().toString(), address);
    QCOMPARE(recorder.messages, QStringList{});
}

void WebLinksTest::failingOpenerTellsWhereThePageIs_data() {
    // Shares the rows, so a page added there is tested for failure too.
    pagesReachTheOpener_data();
}

void WebLinksTest::failingOpenerTellsWhereThePageIs() {
    QFETCH(QString, address);
    LinkRecorder recorder(false);
    QWidget mainWindow;
    openInNewBrowserWindow(&mainWindow, address);
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(address)});
    QCOMPARE(recorder.messages, QStringList{"Tavrin could not open a web browser. The page is at " + address});
    // The message must belong to the window passed in, so that it appears over the one the user
    // was working in.
    QCOMPARE(recorder.messageParents, QList<QWidget*>{&mainWindow});
}

QTEST_MAIN(WebLinksTest)
#include "web_links_test.moc"
