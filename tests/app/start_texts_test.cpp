#include <QTest>

#include "app/start_texts.h"
#include "ui/shared/translations.h"

using tavrin::app::quoted;

class StartTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void quotesAtMost80Characters_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quote");
        const QString x79(79, u'x');
        const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
        QTest::newRow("empty") << QString() << "''";
        QTest::newRow("80 characters, whole") << x79 + "y"
                                              << "'" + x79 + "y'";
        QTest::newRow("81 characters, cut") << x79 + "yz"
                                            << "'" + x79 + "y...'";
        QTest::newRow("100,000 characters, cut") << QString(100000, u'x') << "'" + x79 + "x...'";
        QTest::newRow("a pair across the cut, left out") << x79 + pair << "'" + x79 + "...'";
        QTest::newRow("a pair before the cut, kept") << QString(78, u'x') + pair + "z"
                                                     << "'" + QString(78, u'x') + pair + "...'";
        QTest::newRow("a %1 stays as given") << "%1"
                                             << "'%1'";
    }

    void quotesAtMost80Characters() {
        QFETCH(QString, value);
        QFETCH(QString, quote);
        QCOMPARE(quoted(value), quote);
    }

    // Last, as the language loaded stays: each language's own quotes, around a value cut as in English.
    void quotesAsTheLanguageQuotes() {
        tavrin::ui::loadTranslation("de");
        QCOMPARE(quoted(":0"), "»:0«");
        QCOMPARE(quoted(QString(81, u'x')), "»" + QString(80, u'x') + "...«");
        tavrin::ui::loadTranslation("ja");
        QCOMPARE(quoted("%1"), "「%1」");
        tavrin::ui::loadTranslation("en");
        QCOMPARE(quoted(":0"), "':0'");
    }
};

QTEST_APPLESS_MAIN(StartTextsTest)
#include "start_texts_test.moc"
