#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "app/command_line_texts.h"
#include "ui/shared/site_settings.h"
#include "ui/shared/translations.h"

namespace tavrin::app {

namespace {

namespace texts = command_line_texts;

constexpr int kUsageErrorStatus = 2;
// A usage error quotes this much of an argument, which may be as long as the shell allows.
constexpr qsizetype kQuotedLength = 80;

// The options that QGuiApplication, QApplication and the xcb platform take from the command line.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "icon",          "title",  "name",
    "visual",      "qmljsdebugger"};
constexpr const char* kToolkitFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                         "dograb",  "qdevel",      "qdebug"};

void addHidden(QCommandLineParser& parser, const char* name, const QString& valueName) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

void addToolkitOptions(QCommandLineParser& parser) {
    for (const char* name : kToolkitOptionsWithValue) {
        addHidden(parser, name, QStringLiteral("value"));
    }
    for (const char* name : kToolkitFlags) {
        addHidden(parser, name, QString());
    }
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString quoted(const QString& argument) {
    if (argument.size() <= kQuotedLength) {
        return QStringLiteral("'%1'").arg(argument);
    }
    // Cut before a surrogate pair rather than through it.
    const qsizetype length = argument.at(kQuotedLength - 1).isHighSurrogate() ? kQuotedLength - 1 : kQuotedLength;
    return QStringLiteral("'%1...'").arg(argument.left(length));
}

QString translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

int usageError(const QString& message) {
    print(stderr, QStringLiteral("tavrin: %1\n%2\n").arg(message, translated(texts::kHint)));
    return kUsageErrorStatus;
}

// The parser's own text quotes every unknown option whole; this names the first, shortened.
QString parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        return parser.errorText();  // a known option, without its value or with one it takes none for
    }
    return translated(texts::kUnknownOption).arg(quoted(unknown.constFirst()));
}

// The program's options and the toolkit's, described in the language installed when it is made.
class Options {
  public:
    Options()
        : help({QStringLiteral("h"), QStringLiteral("help")}, translated(texts::kHelpOption)),
          version({QStringLiteral("v"), QStringLiteral("version")}, translated(texts::kVersionOption)),
          language(QStringLiteral("language"), translated(texts::kLanguageOption), translated(texts::kLanguageValue)) {
        // The toolkit's options have one dash, as X11 programs' do.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(translated(texts::kDescription));
        // Own options rather than addHelpOption(), which would add --help-all too.
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        addToolkitOptions(parser);
        parsed = parser.parse(QCoreApplication::arguments());
    }

    QCommandLineParser parser;
    bool parsed = false;
    const QCommandLineOption help;
    const QCommandLineOption version;
    const QCommandLineOption language;
};

// The language --language asks for where it is shipped, else the desktop's: the help and the errors speak it.
QString languageToAnswerIn() {
    const Options options;
    const QString asked = options.parser.value(options.language);
    return ui::shippedLanguages().contains(asked) ? asked : ui::desktopInterfaceLanguage();
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, QString& language) {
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
    ui::installTranslations(languageToAnswerIn());  // for this application alone, gone with it
    const Options options;
    const QCommandLineParser& parser = options.parser;
    if (!options.parsed) {
        return usageError(parseError(parser));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            translated(texts::kUnexpectedArgument).arg(quoted(parser.positionalArguments().constFirst())));
    }
    if (parser.isSet(options.help)) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(options.version)) {
        print(stdout, QStringLiteral("Tavrin %1\n").arg(QString::fromLatin1(ui::kAppVersion)));
        return 0;
    }
    if (parser.isSet(options.language)) {
        const QStringList shipped = ui::shippedLanguages();
        language = parser.value(options.language);
        if (!shipped.contains(language)) {
            return usageError(
                translated(texts::kUnknownLanguage).arg(quoted(language), shipped.join(QStringLiteral(", "))));
        }
    }
    return std::nullopt;
}

}  // namespace tavrin::app
