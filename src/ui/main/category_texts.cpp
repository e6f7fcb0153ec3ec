#include "ui/main/category_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "tavrin/experience_tables.h"
#include "ui/main/main_window_text.h"
#include "ui/shared/translations.h"

namespace tavrin::ui {

// Grouped as the interface's language writes figures, whatever the regional number format: the totals are the
// game's own captions, not figures the user reads back.
QString levelHundredTotal(int category) {
    return QLocale(interfaceLanguage()).toString(experienceTable(category).back());
}

QString categoryText(const char* pattern, int category) {
    const QString text = MainWindowText::tr(pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(levelHundredTotal(category)) : text;
}

}  // namespace tavrin::ui
