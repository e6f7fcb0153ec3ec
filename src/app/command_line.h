#pragma once

#include <QString>
#include <optional>

namespace tavrin::app {

/**
 * Answers --help and --version, and rejects what the program does not take, without a display, in the language
 * --language asks for where it is shipped, else in the desktop's. Returns the exit status when the command line has
 * been answered, or nothing when the program is to start; then `language` holds the code that --language asked
 * for, or stays empty. The toolkit's own options (-style, -platform, -reverse and the rest) pass through for the
 * QApplication to act on.
 *
 *     tavrin --version    prints "Tavrin 1.0.0", returns 0
 *     tavrin --bogus      prints "tavrin: Unknown option 'bogus'." and a hint to stderr, returns 2
 *     tavrin --language de    sets `language` to "de" where German is shipped, returns nothing
 */
std::optional<int> answerCommandLine(int argc, char** argv, QString& language);

}  // namespace tavrin::app
