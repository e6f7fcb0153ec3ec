#pragma once

#include <QApplication>
#include <QString>
#include <memory>
#include <optional>

namespace tavrin::app {

/** What the start decides before any application exists. */
struct StartPlan {
    std::optional<int> answered;  // the exit status where the command line was answered instead of a start
    QString language;             // the language the program speaks
};

/**
 * Reads the command line once, chooses the language from --language or the desktop, loads its translation, and
 * answers --help, --version or a command line the program does not take, without a display.
 */
StartPlan planStart(int argc, char** argv);

/**
 * The QApplication, speaking `language`, with the look and desktop identity the windows expect; or the program
 * ends with one line where no window could show (see openApplication). Drops unusable scale factors first.
 */
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& language);

}  // namespace tavrin::app
