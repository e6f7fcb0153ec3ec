#include "ui/main/category_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

#include "tavrin/experience_tables.h"
#include "ui/main/main_window_text.h"
#include "ui/shared/translations.h"

namespace tavrin::ui {

// Grouped as the interface's language writes figures, whatever the regional number format: the totals are the
// game's own captions, not figures the user reads back. Written once for each language, as every row and
// description of a category puts its total in.
QString levelHundredTotal(int category) {
    static QString language;
    static std::array<QString, kCategoryCount> totals;
    if (totals.front().isEmpty() || language != interfaceLanguage()) {
        language = interfaceLanguage();
        const QLocale locale(language);
        for (int k = 1; k <= kCategoryCount; ++k) {
            totals[static_cast<std::size_t>(k - 1)] = locale.toString(experienceTable(k).back());
        }
    }
    return totals[static_cast<std::size_t>(category - 1)];
}

QString categoryText(const char* pattern, int category) {
    const QString text = MainWindowText::tr(pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(levelHundredTotal(category)) : text;
}

}  // namespace tavrin::ui
