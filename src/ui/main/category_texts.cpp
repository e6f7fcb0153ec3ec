#include "ui/main/category_texts.h"

#include <QLocale>
#include <array>

#include "tavrin/experience_tables.h"
#include "ui/main/main_window_text.h"
#include "ui/shared/translations.h"

namespace tavrin::ui {
namespace {

// Qt 6.4 leaves some languages' four-digit groups ungrouped ("1000.000" in Spanish) and has no option to group
// them, so the digits are grouped here, always in threes.
QString groupedInThrees(qint64 value, const QString& separator) {
    QString digits = QString::number(value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, separator);
    }
    return digits;
}

// Japanese players count the totals in 万 (ten thousands), the odd one down: 1,059,860 is 105万.
QString writtenTotal(qint64 total, const QLocale& language) {
    if (language.language() == QLocale::Japanese) {
        return QString::number(total / 10000) + QChar(0x4E07);
    }
    return groupedInThrees(total, language.groupSeparator());
}

}  // namespace

// As the players of the interface's language name the groups, whatever the regional number format: the totals are
// the game's own captions, not figures the user reads back. Written once for each language, as every row and
// description of a category puts its total in.
QString levelHundredTotal(int category) {
    static QString language;
    static std::array<QString, kCategoryCount> totals;
    if (totals.front().isEmpty() || language != interfaceLanguage()) {
        language = interfaceLanguage();
        const QLocale locale(language);
        for (int k = 1; k <= kCategoryCount; ++k) {
            totals[static_cast<std::size_t>(k - 1)] = writtenTotal(experienceTable(k).back(), locale);
        }
    }
    return totals[static_cast<std::size_t>(category - 1)];
}

QString categoryText(const char* pattern, int category) {
    const QString text = MainWindowText::tr(pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(levelHundredTotal(category)) : text;
}

}  // namespace tavrin::ui
