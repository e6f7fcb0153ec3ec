#include <QTest>
#include <optional>

#include "app/display_asked_for.h"
#include "app/toolkit_arguments.h"
#include "app/x11_visual.h"
#include "arguments.h"

using tavrin::app::displayAskedFor;
using tavrin::app::toolkitOptionValue;
using tavrin::app::visualAskedFor;

Q_DECLARE_METATYPE(std::optional<QByteArray>)
Q_DECLARE_METATYPE(std::optional<unsigned>)

class ToolkitArgumentsTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheLastValueAsTheToolkitDoes_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<std::optional<QByteArray>>("value");
        QTest::newRow("not given") << QList<QByteArray>{"-style", "fusion"} << std::optional<QByteArray>();
        QTest::newRow("one dash") << QList<QByteArray>{"-display", ":1"} << std::optional<QByteArray>(":1");
        QTest::newRow("two dashes") << QList<QByteArray>{"--display", ":1"} << std::optional<QByteArray>(":1");
        QTest::newRow("the last of several")
            << QList<QByteArray>{"-display", ":1", "--display", ":2"} << std::optional<QByteArray>(":2");
        QTest::newRow("an empty value") << QList<QByteArray>{"-display", ""} << std::optional<QByteArray>("");
        QTest::newRow("last, without its value") << QList<QByteArray>{"-display"} << std::optional<QByteArray>();
        QTest::newRow("three dashes are another option")
            << QList<QByteArray>{"---display", ":1"} << std::optional<QByteArray>();
        QTest::newRow("with = is not the toolkit's form")
            << QList<QByteArray>{"-display=:1"} << std::optional<QByteArray>();
    }

    void readsTheLastValueAsTheToolkitDoes() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(std::optional<QByteArray>, value);
        Arguments argv(arguments);
        QCOMPARE(toolkitOptionValue("display", argv.argc(), argv.argv()), value);
    }

    void takesTheDisplayAskedForUnlessEmpty_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<std::optional<QByteArray>>("display");
        const auto row = [](const char* name, const QList<QByteArray>& arguments,
                            const std::optional<QByteArray>& display) { QTest::newRow(name) << arguments << display; };
        row("none asked for", {}, std::nullopt);
        row("asked for", {"-display", ":1"}, ":1");
        row("the last of several", {"-display", ":1", "--display", "host:2.0"}, "host:2.0");
        row("empty: DISPLAY stays", {"-display", ""}, std::nullopt);
        row("an empty last one: DISPLAY stays, as for the toolkit", {"-display", ":1", "-display", ""}, std::nullopt);
    }

    void takesTheDisplayAskedForUnlessEmpty() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(std::optional<QByteArray>, display);
        Arguments argv(arguments);
        QCOMPARE(displayAskedFor(argv.argc(), argv.argv()), display);
    }

    void readsTheVisualAsTheX11PlatformDoes_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<std::optional<unsigned>>("visual");
        const auto row = [](const char* name, const QList<QByteArray>& arguments, std::optional<unsigned> visual) {
            QTest::newRow(name) << arguments << visual;
        };
        row("none asked for", {}, std::nullopt);
        row("decimal", {"-visual", "33"}, 33);
        row("hexadecimal", {"-visual", "0x21"}, 33);
        row("octal", {"-visual", "041"}, 33);
        row("the last of several", {"-visual", "71", "--visual", "0x21"}, 33);
        row("zero is an id", {"-visual", "0"}, 0);
        row("text that is no number asks for none", {"-visual", "abc"}, std::nullopt);
        row("a number with text after asks for none", {"-visual", "33x"}, std::nullopt);
        row("negative asks for none", {"-visual", "-1"}, std::nullopt);
        row("the largest id, taken for none", {"-visual", "4294967295"}, std::nullopt);
        row("one past the largest id", {"-visual", "4294967296"}, std::nullopt);
        row("the largest id but one", {"-visual", "4294967294"}, 4294967294U);
    }

    void readsTheVisualAsTheX11PlatformDoes() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(std::optional<unsigned>, visual);
        Arguments argv(arguments);
        QCOMPARE(visualAskedFor(argv.argc(), argv.argv()), visual);
    }
};

QTEST_APPLESS_MAIN(ToolkitArgumentsTest)
#include "toolkit_arguments_test.moc"
