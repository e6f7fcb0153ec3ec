#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <vector>

#include "app/command_line_texts.h"
#include "app/exit_status.h"
#include "app/start_texts.h"
#include "ui/shared/site_settings.h"
#include "ui/shared/translations.h"
#include "ui/shared/windows_console.h"

namespace tavrin::app {

namespace {

namespace texts = command_line_texts;

// The options that QGuiApplication, QApplication and the xcb platform take from the command line.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "icon",          "title",  "name",
    "visual",      "qmljsdebugger"};
constexpr const char* kToolkitFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                         "dograb",  "qdevel",      "qdebug"};

QString translated(const char* text) {
    return ui::translated("CommandLine", text);
}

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
    ui::windowsUseParentConsole();
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The program's options and the toolkit's, described in the language loaded when it is made.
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
    }

    QCommandLineParser parser;
    const QCommandLineOption help;
    const QCommandLineOption version;
    const QCommandLineOption language;
};

}  // namespace

CommandLine::CommandLine(int argc, char** argv) : m_argc(argc), m_argv(argv) {
    if (argc <= 1) {  // started from the menu: nothing to parse, and half a millisecond kept off the start
        return;
    }
    for (int i = 0; i < argc; ++i) {
        m_arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    Options options;
    QCommandLineParser& parser = options.parser;
    const bool parsed = parser.parse(m_arguments);
    m_languageAsked = parser.value(options.language);  // also for the refusal of what follows it
    if (!parsed) {
        // The parser's own text quotes every unknown option whole; this names the first, shortened.
        const QStringList unknown = parser.unknownOptionNames();
        refuse(unknown.isEmpty() ? nullptr : texts::kUnknownOption, unknown.value(0));
    } else if (!parser.positionalArguments().isEmpty()) {
        refuse(texts::kUnexpectedArgument, parser.positionalArguments().constFirst());
    } else if (parser.isSet(options.help)) {
        m_answer = Answer::Help;
    } else if (parser.isSet(options.version)) {
        m_answer = Answer::Version;
    } else if (parser.isSet(options.language) && !ui::shippedLanguages().contains(m_languageAsked)) {
        refuse(texts::kUnknownLanguage, m_languageAsked, ui::shippedLanguages().join(QStringLiteral(", ")));
    }
}

void CommandLine::refuse(const char* text, const QString& value, const QString& values) {
    m_answer = Answer::Refusal;
    m_refusal = text;
    m_refusalValues = {quoted(value)};
    if (!values.isEmpty()) {
        m_refusalValues.append(values);
    }
}

int CommandLine::answer() const {
    if (m_answer == Answer::Version) {
        print(stdout, QStringLiteral("Tavrin %1\n").arg(QString::fromLatin1(ui::kAppVersion)));
        return 0;
    }
    // The usage line and the parser's own errors are the toolkit's texts, which only an application's translators
    // give. It gets a copy of argv, named as its users call the program: the usage line names argv[0].
    char programName[] = "tavrin";
    std::vector<char*> arguments(m_argv, m_argv + m_argc + 1);
    arguments.front() = programName;
    int argumentCount = m_argc;
    const QCoreApplication application(argumentCount, arguments.data());
    ui::installLoadedTranslations();
    return answerInApplication();
}

int CommandLine::answerInApplication() const {
    if (m_answer == Answer::Help) {
        print(stdout, Options().parser.helpText());
        return 0;
    }
    sayLine(refusal());
    print(stderr, translated(texts::kHint) + u'\n');
    return kUsageErrorStatus;
}

QString CommandLine::refusal() const {
    if (m_refusal != nullptr) {
        const QString text = translated(m_refusal);
        // In one pass, so that a "%2" given stays as given.
        return m_refusalValues.size() == 1 ? text.arg(m_refusalValues.constFirst())
                                           : text.arg(m_refusalValues.constFirst(), m_refusalValues.constLast());
    }
    // A known option without its value, or with one it takes none for: the parser words it as it parses.
    Options options;
    options.parser.parse(m_arguments);
    return options.parser.errorText();
}

}  // namespace tavrin::app
