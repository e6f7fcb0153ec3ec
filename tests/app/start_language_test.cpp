#include <QTest>

#include "app/command_line.h"
#include "app/start_language.h"
#include "arguments.h"
#include "ui/shared/translations.h"

using tavrin::app::CommandLine;
using tavrin::app::startLanguage;

class StartLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    // The command line is read without an application; only its answer would print.
    void readsTheCommandLineOnce_data() {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QString>("languageAsked");
        QTest::addColumn<bool>("answers");
        const auto row = [](const char* name, const QList<QByteArray>& arguments, const char* language, bool answers) {
            QTest::newRow(name) << arguments << QString(language) << answers;
        };
        row("nothing", {}, "", false);
        row("a language", {"--language", "de"}, "de", false);
        row("the last language", {"--language", "fr", "--language", "ja"}, "ja", false);
        row("with =", {"--language=it"}, "it", false);
        row("the toolkit's options pass", {"-style", "fusion", "-platform", "xcb", "-reverse"}, "", false);
        row("a language not shipped is refused", {"--language", "xx"}, "xx", true);
        row("an empty language is refused", {"--language", ""}, "", true);
        row("--help", {"--help"}, "", true);
        row("-v", {"-v"}, "", true);
        row("a language for the refusal", {"--bogus", "--language", "de"}, "de", true);
        row("an argument", {"Pikachu"}, "", true);
        row("a value missing", {"--language"}, "", true);
    }

    void readsTheCommandLineOnce() {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QString, languageAsked);
        QFETCH(bool, answers);
        Arguments argv(arguments);
        const CommandLine commandLine(argv.argc(), argv.argv());
        QCOMPARE(commandLine.languageAsked(), languageAsked);
        QCOMPARE(commandLine.answers(), answers);
    }

    void takesTheLanguageAskedWhereShipped_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("desktopAsked");
        const QString shipped = tavrin::ui::shippedLanguages().constLast();  // "en" where it is the only one
        QTest::newRow("shipped") << shipped << shipped << false;
        QTest::newRow("English") << "en"
                                 << "en" << false;
        QTest::newRow("none") << ""
                              << "desktop" << true;
        QTest::newRow("not shipped") << "xx"
                                     << "desktop" << true;
        QTest::newRow("not as written") << shipped.toUpper() << "desktop" << true;
    }

    void takesTheLanguageAskedWhereShipped() {
        QFETCH(QString, asked);
        QFETCH(QString, language);
        QFETCH(bool, desktopAsked);
        bool asksDesktop = false;
        QCOMPARE(startLanguage(asked,
                               [&asksDesktop] {
                                   asksDesktop = true;
                                   return QStringLiteral("desktop");
                               }),
                 language);
        QCOMPARE(asksDesktop, desktopAsked);
    }
};

QTEST_APPLESS_MAIN(StartLanguageTest)
#include "start_language_test.moc"
