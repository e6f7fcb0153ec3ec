/*
 * Checks the message describeDisplaysTried() builds from a command line and a display environment.
 * The data function fills a table of arguments, environment and expected line, and the test body
 * runs once for each row, comparing the whole text. The rows cover which source wins, which
 * displays a chosen platform leaves in the message, and how long values are cut.
 */
#include <QTest>

#include "app/displays_tried.h"
#include "arguments.h"

using tavrin::app::describeDisplaysTried;
using tavrin::app::DisplayEnvironment;

// Lets the struct travel through the test table, which stores its cells as QVariant.
Q_DECLARE_METATYPE(DisplayEnvironment)

class DisplaysTriedTest : public QObject {
    Q_OBJECT

  private slots:
    void namesTheDisplaysTheToolkitTries_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<DisplayEnvironment>("environment");
        QTest::addColumn<QString>("line");
        // The typed parameters let rows pass bare braces, which operator<< could not deduce a type
        // from.
        const auto row = [](const char* name, const QList<QByteArray>& arguments, const DisplayEnvironment& environment,
                            const QString& line) { QTest::newRow(name) << arguments << environment << line; };
        const QString none = "no display is set (DISPLAY or WAYLAND_DISPLAY)";
        row("nothing set", {}, {}, none);
        row("DISPLAY", {}, {.xDisplay = ":77"}, "cannot open the display ':77'");
        row("-display over DISPLAY", {"-display", ":78"}, {.xDisplay = ":77"}, "cannot open the display ':78'");
        row("WAYLAND_DISPLAY", {}, {.waylandDisplay = "w"}, "cannot open the display 'w'");
        row("both, unasked: X11 first", {}, {.xDisplay = ":77", .waylandDisplay = "w"},
            "cannot open the displays ':77' and 'w'");
        row("-platform wayland: the Wayland display alone", {"-platform", "wayland"},
            {.xDisplay = ":77", .waylandDisplay = "w"}, "cannot open the display 'w'");
        // Wayland has a default name to report when none is set; the xcb row without DISPLAY below
        // expects the "no display" line instead.
        row("-platform wayland, none set: where a client looks", {"-platform", "wayland"}, {},
            "cannot open the display 'wayland-0'");
        // Environments without field names are in the order platform, X display, Wayland display.
        row("QT_QPA_PLATFORM=xcb: the X display alone", {}, {"xcb", ":77", "w"}, "cannot open the display ':77'");
        row("-platform over QT_QPA_PLATFORM", {"-platform", "xcb"}, {"wayland", ":77", "w"},
            "cannot open the display ':77'");
        // A semicolon separates platforms and a colon starts a platform's options, so "xcb:nograb"
        // counts as xcb.
        row("xcb with options, then wayland", {}, {"xcb:nograb;wayland", ":77", "w"},
            "cannot open the displays ':77' and 'w'");
        row("xcb asked for, no DISPLAY", {"-platform", "xcb"}, {.waylandDisplay = "w"}, none);
        row("another platform", {"-platform", "eglfs"}, {.xDisplay = ":77"}, "cannot start the platform 'eglfs'");
        // Options are left out of the message too, while the semicolon between the platforms
        // stays.
        row("other platforms, as asked", {}, {.platform = "eglfs;linuxfb:fb=/dev/fb1"},
            "cannot start the platform 'eglfs;linuxfb'");
        const QString x80(80, u'x');
        // Of 100000 characters the first 80 are kept and three dots follow, inside the quotes.
        row("a long DISPLAY, cut", {}, {.xDisplay = QByteArray(100000, 'x')},
            QString("cannot open the display '%1...'").arg(x80));
        row("a long WAYLAND_DISPLAY, cut", {}, {.xDisplay = ":77", .waylandDisplay = QString(100000, u'w')},
            QString("cannot open the displays ':77' and '%1...'").arg(QString(80, u'w')));
        row("a long platform, cut", {"-platform", QByteArray(100000, 'p')}, {},
            QString("cannot start the platform '%1...'").arg(QString(80, u'p')));
    }

    void namesTheDisplaysTheToolkitTries() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(DisplayEnvironment, environment);
        QFETCH(QString, line);
        // Kept in a named object because the pointers from argv() lead into it and must outlive
        // the call.
        Arguments argv(arguments);
        QCOMPARE(describeDisplaysTried(argv.argc(), argv.argv(), environment), line);
    }
};

// Makes no application object, so the test needs no display itself.
QTEST_APPLESS_MAIN(DisplaysTriedTest)
#include "displays_tried_test.moc"
