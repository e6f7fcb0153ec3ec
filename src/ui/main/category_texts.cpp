#include "ui/main/category_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "tavrin/experience_tables.h"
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

}  // namespace

// As the players of the interface's language name the groups, whatever the regional number format: the totals are
// the game's own captions, not figures the user reads back. Japanese players count them in 万 (ten thousands),
// the odd one down: 1,059,860 is 105万.
QString levelHundredTotal(int category) {
    const QLocale language(interfaceLanguage());
    const qint64 total = experienceTable(category).back();
    if (language.language() == QLocale::Japanese) {
        return QString::number(total / 10000) + QChar(0x4E07);
    }
    return groupedInThrees(total, language.groupSeparator());
}

QString categoryText(const char* pattern, int category) {
    const QString text = QCoreApplication::translate("MainWindow", pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(levelHundredTotal(category)) : text;
}

}  // namespace tavrin::ui
