#include "ui/shared/windows_languages.h"

#include <QLocale>

namespace tavrin::ui {

std::optional<QStringList> windowsDisplayLanguages() {
    // On Windows the toolkit's system locale asks GetUserPreferredUILanguages for them.
    return QLocale::system().uiLanguages();
}

}  // namespace tavrin::ui
