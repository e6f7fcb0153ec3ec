#include <QTest>

#include "app/wayland_refusal.h"
#include "arguments.h"

using tavrin::app::DisplayEnvironment;
using tavrin::app::waylandRefusedBeforeTrying;

Q_DECLARE_METATYPE(DisplayEnvironment)

class WaylandRefusalTest : public QObject {
    Q_OBJECT

  private slots:
    void refusesWhereLibwaylandWouldWithoutTrying_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<DisplayEnvironment>("environment");
        QTest::addColumn<bool>("refused");
        const auto row = [](const char* name, const QList<QByteArray>& arguments, const DisplayEnvironment& environment,
                            bool refused) { QTest::newRow(name) << arguments << environment << refused; };
        const QList<QByteArray> wayland = {"-platform", "wayland"};
        row("Wayland alone, no runtime folder", wayland, {}, true);
        row("Wayland alone, a runtime folder", wayland, {.runtimeDir = "/run/user/1000"}, false);
        row("a runtime folder that is no absolute path", wayland, {.runtimeDir = "runtime"}, true);
        row("a display that is no absolute path", wayland, {.waylandDisplay = "wayland-1"}, true);
        row("a display that is an absolute path", wayland, {.waylandDisplay = "/run/w"}, false);
        row("a socket handed over", wayland, {.waylandSocket = true}, false);
        row("a variant of Wayland, with options", {"-platform", "wayland-egl:option"}, {}, true);
        row("QT_QPA_PLATFORM=wayland", {}, {.platform = "wayland"}, true);
        row("-platform wayland over QT_QPA_PLATFORM=xcb", wayland, {.platform = "xcb"}, true);
        row("-platform xcb over QT_QPA_PLATFORM=wayland", {"-platform", "xcb"}, {.platform = "wayland"}, false);
        row("Wayland, then X11: X11 may still open", {"-platform", "wayland;xcb"}, {}, false);
        row("nothing asked: the toolkit tries X11 too", {}, {}, false);
        row("another platform", {"-platform", "offscreen"}, {}, false);
    }

    void refusesWhereLibwaylandWouldWithoutTrying() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(DisplayEnvironment, environment);
        QFETCH(bool, refused);
        Arguments argv(arguments);
        QCOMPARE(waylandRefusedBeforeTrying(argv.argc(), argv.argv(), environment), refused);
    }
};

QTEST_APPLESS_MAIN(WaylandRefusalTest)
#include "wayland_refusal_test.moc"
