#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "app/command_line_texts.h"
#include "ui/shared/site_settings.h"

namespace tavrin::app {

namespace {

constexpr int usageErrorStatus = 2;

// The options that QGuiApplication, QApplication and the xcb platform take from the command line.
constexpr const char* toolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "icon",          "title",  "name",
    "visual",      "qmljsdebugger"};
constexpr const char* toolkitFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                        "dograb",  "qdevel",      "qdebug"};

void addHidden(QCommandLineParser& parser, const char* name, const QString& valueName) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

void addToolkitOptions(QCommandLineParser& parser) {
    for (const char* name : toolkitOptionsWithValue) {
        addHidden(parser, name, QStringLiteral("value"));
    }
    for (const char* name : toolkitFlags) {
        addHidden(parser, name, QString());
    }
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int usageError(const QString& message) {
    print(stderr, QStringLiteral("tavrin: %1\nTry 'tavrin --help' for more information.\n").arg(message));
    return usageErrorStatus;
}

}  // namespace

std::optional<int> answerCommandLine(int& argc, char** argv) {
    if (argc <= 1) {  // started from the menu: nothing to parse, and half a millisecond kept off the start
        return std::nullopt;
    }
    // A QCoreApplication decodes the arguments and names the program in the usage line without opening a
    // display. It may drop its own options from argv, so it shares argc with the QApplication built after it.
    const QCoreApplication arguments(argc, argv);
    QCommandLineParser parser;
    // The toolkit's options have one dash, as X11 programs' do.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and "
                       "Ruby/Sapphire."));
    // Own options rather than addHelpOption(), which would add --help-all too.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8(helpOptionText));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QString::fromUtf8(versionOptionText));
    parser.addOption(help);
    parser.addOption(version);
    addToolkitOptions(parser);

    if (!parser.parse(QCoreApplication::arguments())) {
        return usageError(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Tavrin %1\n").arg(QString::fromLatin1(ui::appVersion)));
        return 0;
    }
    return std::nullopt;
}

}  // namespace tavrin::app
