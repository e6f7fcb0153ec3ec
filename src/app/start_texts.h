#pragma once

#include <QString>

namespace tavrin::app {

/** Sets the language of what is said while the program starts, before any translator can be installed. */
void setStartLanguage(const QString& language);

/**
 * `source`, marked with QT_TRANSLATE_NOOP("Start", …) where it is written, in the start language:
 *
 *     startText(QT_TRANSLATE_NOOP("Start", "cannot open the display %1")).arg(display)
 */
QString startText(const char* source);

}  // namespace tavrin::app
