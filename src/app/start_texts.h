#pragma once

#include <QString>

namespace tavrin::app {

/**
 * `source`, marked with QT_TRANSLATE_NOOP("Start", …) where it is written, in the language loaded, also before
 * any application exists:
 *
 *     startText(QT_TRANSLATE_NOOP("Start", "cannot open the display %1")).arg(quoted(display))
 */
QString startText(const char* source);

/**
 * A value from outside (an argument, a display's or a platform's name, an environment variable) in the quotes of
 * the language loaded, cut after 80 characters, never through a surrogate pair, since it may be as long as the
 * system allows:
 *
 *     quoted(":0")          "':0'"
 *     quoted(100 kB of x)   "'xxx…x...'", 80 x in all
 */
QString quoted(const QString& value);

/** Says one line of the start to standard error, after the program's name: "tavrin: line". */
void sayLine(const QString& line);

}  // namespace tavrin::app
