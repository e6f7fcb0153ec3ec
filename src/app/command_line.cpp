#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "app/command_line_texts.h"
#include "ui/shared/site_settings.h"

namespace tavrin::app {

namespace {

constexpr int usageErrorStatus = 2;
// A usage error quotes this much of an argument, which may be as long as the shell allows.
constexpr qsizetype quotedLength = 80;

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

QString quoted(const QString& argument) {
    if (argument.size() <= quotedLength) {
        return QStringLiteral("'%1'").arg(argument);
    }
    // Cut before a surrogate pair rather than through it.
    const qsizetype length = argument.at(quotedLength - 1).isHighSurrogate() ? quotedLength - 1 : quotedLength;
    return QStringLiteral("'%1...'").arg(argument.left(length));
}

int usageError(const QString& message) {
    print(stderr, QStringLiteral("tavrin: %1\nTry 'tavrin --help' for more information.\n").arg(message));
    return usageErrorStatus;
}

// The parser's own text quotes every unknown option whole; this names the first, shortened.
QString parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        return parser.errorText();  // a known option, without its value or with one it takes none for
    }
    return QStringLiteral("Unknown option %1.").arg(quoted(unknown.constFirst()));
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    if (argc <= 1) {  // started from the menu: nothing to parse, and half a millisecond kept off the start
        return std::nullopt;
    }
    // A QCoreApplication decodes the arguments without opening a display. It gets a copy of argv, which it may
    // change, named as its users call the program: the usage line names argv[0], the path it was started by.
    char programName[] = "tavrin";
    std::vector<char*> arguments(argv, argv + argc + 1);
    arguments.front() = programName;
    int argumentCount = argc;
    const QCoreApplication decoder(argumentCount, arguments.data());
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
        return usageError(parseError(parser));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            QStringLiteral("Unexpected argument %1.").arg(quoted(parser.positionalArguments().constFirst())));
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
