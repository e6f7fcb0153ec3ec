#include "ui/main/category_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "tavrin/experience_tables.h"

namespace tavrin::ui {

// English grouping whatever the region: the totals are the game's own captions, not figures the user reads back.
QString levelHundredTotal(int category) {
    return QLocale(QLocale::English).toString(experienceTable(category).back());
}

QString categoryText(const char* pattern, int category) {
    const QString text = QCoreApplication::translate("MainWindow", pattern);
    return text.contains(QLatin1String("%1")) ? text.arg(levelHundredTotal(category)) : text;
}

}  // namespace tavrin::ui
