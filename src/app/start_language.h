#pragma once

#include <QString>
#include <functional>

#include "ui/shared/translations.h"

namespace tavrin::app {

/**
 * The language the program speaks, for --help, the command line's errors and the start's lines too: the one
 * --language asks for where it is shipped, else the desktop's, which `desktop` is asked for only then.
 *
 *     startLanguage("de")   "de" where German is shipped
 *     startLanguage("xx")   the desktop's, and --language refuses "xx" in it
 *     startLanguage("")     the desktop's
 */
QString startLanguage(const QString& asked, const std::function<QString()>& desktop = ui::desktopInterfaceLanguage);

}  // namespace tavrin::app
