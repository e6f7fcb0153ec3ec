#pragma once

// Rows of texts for Qt Test's data tables, one row per line.
#include <QString>
#include <QTest>
#include <initializer_list>

/** Adds the row `name` with one text per column: `addTextRow("0.1 hours", {"0.1", "menuFireRed", "408"});` */
inline void addTextRow(const char* name, std::initializer_list<QString> texts) {
    QTestData& row = QTest::newRow(name);
    for (const QString& text : texts) {
        row << text;
    }
}
