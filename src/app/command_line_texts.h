#pragma once

#include <QtGlobal>

// The texts of --help and of the command line's errors, marked for translation. src/app/CMakeLists.txt reads the
// option texts from here for the manual page (data/tavrin.1.in), which stays English: keep each on its own marking.
namespace tavrin::app::command_line_texts {

inline constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A calculator for the Game Boy Advance experience tricks of Pokemon FireRed/LeafGreen and Ruby/Sapphire.");
//: The --help option's text.
inline constexpr const char* kHelpOption =
    QT_TRANSLATE_NOOP("CommandLine", "Print the usage, a description and the options, then exit.");
//: The --version option's text.
inline constexpr const char* kVersionOption =
    QT_TRANSLATE_NOOP("CommandLine", "Print the program's name and version, then exit.");
//: The --language option's text.
inline constexpr const char* kLanguageOption =
    QT_TRANSLATE_NOOP("CommandLine", "Use the language CODE, such as de, not the desktop's.");
//: The name of the --language option's value, as in "--language CODE"; capitals, one word.
inline constexpr const char* kLanguageValue = QT_TRANSLATE_NOOP("CommandLine", "CODE");
//: Then "Try 'tavrin --help' for more information."; %1 is the option as given, in quotes.
inline constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "Unknown option %1.");
//: Then "Try 'tavrin --help' for more information."; %1 is what was given, in quotes.
inline constexpr const char* kUnexpectedArgument = QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument %1.");
//: %1 is the code given to --language, in quotes, %2 the codes Tavrin speaks, as "en, de, fr".
inline constexpr const char* kUnknownLanguage =
    QT_TRANSLATE_NOOP("CommandLine", "Unknown language %1. The languages are %2.");
//: After a command-line error; 'tavrin --help' is the command to type and stays as it is.
inline constexpr const char* kHint = QT_TRANSLATE_NOOP("CommandLine", "Try 'tavrin --help' for more information.");

}  // namespace tavrin::app::command_line_texts
