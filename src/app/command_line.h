#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::app {

/**
 * The command line, read once before any application exists. It asks for a language with --language CODE, and
 * is answered instead of starting the program for --help, --version and what the program does not take; the
 * toolkit's own options (-style, -platform, -reverse and the rest) pass through for the QApplication to act on.
 *
 *     tavrin --version        answers "Tavrin 1.0.0", status 0
 *     tavrin --bogus          answers "tavrin: Unknown option 'bogus'." and a hint on stderr, status 2
 *     tavrin --language de    asks for "de", answers nothing where German is shipped
 */
class CommandLine {
  public:
    CommandLine(int argc, char** argv);

    /** The code given to --language, as given; empty without one. */
    [[nodiscard]] const QString& languageAsked() const { return m_languageAsked; }

    /** Whether the command line is answered rather than the program started. */
    [[nodiscard]] bool answers() const { return m_answer != Answer::None; }

    /**
     * Prints the answer, without a display, in the language loaded (ui::loadTranslation), and returns the exit
     * status.
     */
    [[nodiscard]] int answer() const;

  private:
    enum class Answer { None, Help, Version, Refusal };

    void refuse(const char* text, const QString& value, const QString& values = {});
    [[nodiscard]] int answerInApplication() const;
    [[nodiscard]] QString refusal() const;

    int m_argc;
    char** m_argv;
    QStringList m_arguments;
    QString m_languageAsked;
    Answer m_answer = Answer::None;
    const char* m_refusal = nullptr;  // one of command_line_texts, or null for the toolkit parser's own error
    QStringList m_refusalValues;      // quoted from the command line, then what it may name instead
};

}  // namespace tavrin::app
