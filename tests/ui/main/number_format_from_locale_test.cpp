/*
 * Checks how a Qt locale turns into the core's NumberFormat. Each row names a locale with the
 * separators and digit grouping expected of it, and a single test function builds the format from
 * that row and compares it field by field.
 */
#include <QTest>

#include "ui/main/number_format_from_locale.h"

// Lets the grouping travel through the test table, whose columns need a type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(std::vector<int>)

class NumberFormatFromLocaleTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheLocalesSettings_data();
    void readsTheLocalesSettings();
};

void NumberFormatFromLocaleTest::readsTheLocalesSettings_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<std::vector<int>>("grouping");

    QTest::newRow("US English") << "en_US"
                                << "."
                                << "," << std::vector<int>{3};
    QTest::newRow("German: comma and full stop") << "de_DE"
                                                 << ","
                                                 << "." << std::vector<int>{3};
    QTest::newRow("French: narrow no-break space") << "fr_FR"
                                                   << ","
                                                   << "\u202F" << std::vector<int>{3};
    QTest::newRow("Swiss German: apostrophe") << "de_CH"
                                              << "."
                                              << "\u2019" << std::vector<int>{3};
    // Group sizes count from the right and the last one repeats, so 1234567 is written 12,34,567.
    QTest::newRow("Indian: threes, then twos") << "hi_IN"
                                               << "."
                                               << "," << std::vector<int>{3, 2};
    // Qt's own C locale writes numbers without group separators by default, yet the format is
    // expected to carry one.
    QTest::newRow("C locale still groups") << "C"
                                           << "."
                                           << "," << std::vector<int>{3};
}

void NumberFormatFromLocaleTest::readsTheLocalesSettings() {
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(std::vector<int>, grouping);
    const tavrin::NumberFormat format = tavrin::ui::numberFormatFromLocale(QLocale(locale));
    // fromStdString() decodes UTF-8, so a separator of several bytes, such as U+202F, is compared
    // as one character.
    QCOMPARE(QString::fromStdString(format.decimalSeparator), decimal);
    QCOMPARE(QString::fromStdString(format.groupSeparator), group);
    QCOMPARE(format.grouping, grouping);
    // Not a column, since the leading zero is expected whatever the locale.
    QVERIFY(format.leadingZero);
}

QTEST_MAIN(NumberFormatFromLocaleTest)
#include "number_format_from_locale_test.moc"
