// The results and messages in another language: each label shows its phrase as a translation words it, with the
// core's figures put in as they are, whatever that translation moves between the labels of a result.
#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>
#include <initializer_list>
#include <optional>
#include <utility>

#include "main_window_driver.h"
#include "ui/help/web_links.h"

namespace {

/** A translation held in memory: each source text of a context, or each of the contexts given, worded anew. */
class TestTranslator : public QTranslator {
  public:
    /** Every text of the results and messages as «text», the window's own texts untranslated. */
    static TestTranslator marking() {
        // Contexts absent from this list, such as MainWindow, get a null string from translate(),
        // so Qt falls back to the source text for them.
        TestTranslator translator;
        translator.m_marked = {"ByHoursResult", "ByLevelResult", "HatchingResult", "Messages", "WebLinks"};
        return translator;
    }
    TestTranslator() = default;
    // QTranslator is a QObject and cannot be copied or moved, so the base starts anew and only the
    // two tables are taken over. marking() needs this constructor to return its local by value.
    // Move a translator only before it is installed, since the application keeps a pointer to the
    // object itself.
    TestTranslator(TestTranslator&& other) noexcept
        : m_marked(std::move(other.m_marked)), m_wordings(std::move(other.m_wordings)) {}

    void word(const char* context, const char* source, const QString& translation) {
        // The context is part of the key because sources repeat: "%1" exists in both ByHoursResult
        // and ByLevelResult and can be worded differently in each. Wording the same pair twice
        // keeps the later text.
        m_wordings.insert({QString::fromUtf8(context), QString::fromUtf8(source)}, translation);
    }

    // A QTranslator that has loaded no file reports itself empty, and Qt announces no language
    // change for an empty one. This one has its texts in memory, so it must say otherwise.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const QString inContext = QString::fromUtf8(context);
        // An exact wording wins over marking, and marking over the null string that sends Qt on to
        // the next translator or the source text.
        const auto worded = m_wordings.constFind({inContext, QString::fromUtf8(source)});
        if (worded != m_wordings.constEnd()) {
            return *worded;
        }
        // arg() does not scan what it puts in, so a placeholder in the source survives: "%1
        // hours." becomes "«%1 hours.»", and the figure is filled in later.
        return m_marked.contains(inContext) ? QStringLiteral("«%1»").arg(QString::fromUtf8(source)) : QString();
    }

  private:
    QStringList m_marked;
    QHash<std::pair<QString, QString>, QString> m_wordings;
};

/** Installs `translator` for the test's lifetime, as main() installs the user's language. */
class Installed {
  public:
    // Keeps a reference without owning it. Declare the translator first, then this, then the
    // driver: destruction runs backwards, so the window goes before its translation is removed,
    // and the translator goes last.
    explicit Installed(TestTranslator& translator) : m_translator(translator) {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(&m_translator); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

  private:
    TestTranslator& m_translator;
};

// Each label named shows its caption.
void compareCaptions(const MainWindowDriver& driver, std::initializer_list<std::pair<const char*, const char*>> shown) {
    for (const auto& [label, caption] : shown) {
        const QString actual = driver.caption(QString::fromLatin1(label));
        // QVERIFY2 returns from this helper alone, so the first wrong label ends the comparison
        // and the calling test runs on.
        QVERIFY2(actual == QString::fromUtf8(caption),
                 qPrintable(QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(label, actual, caption)));
    }
}

// Option2 comes first because the two fields and Option5 belong to the level group, which it
// brings up.
void calculateByLevel(const MainWindowDriver& driver, const QString& currentExp, const QString& level) {
    driver.click("Option2");
    driver.retype("Text3", currentExp);
    driver.retype("Text4", level);
    driver.click("Option5");
    driver.click("cat3");
}

}  // namespace

class MainWindowTranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void resultsShowTheirTranslatedPhrases();
    void messagesAreTranslated();
    void aTranslationMayMoveWordsToAnotherLabel();
    void typedFiguresShowAsTypedInEveryPattern_data();
    void typedFiguresShowAsTypedInEveryPattern();
};

void MainWindowTranslationTest::resultsShowTheirTranslatedPhrases() {
    TestTranslator translator = TestTranslator::marking();
    const Installed installed(translator);
    MainWindowDriver driver;
    driver.openEveryPanel();
    // Before any calculation the figures are 0, and the hatching labels use phrases without a
    // placeholder, such as "takes", which are separate source texts from "%1 takes".
    compareCaptions(driver, {{"Label1", "«0»"},
                             {"Label4", "«0 hours.»"},
                             {"Label11", "«0»"},
                             {"Label8", "«in 0 hours.»"},
                             {"Label20", "«takes»"},
                             {"Label21", "«steps»"},
                             {"Label24", "«hours.»"}});
    // The marks stand around the finished figure, which shows that the phrase was translated first
    // and filled afterwards.
    driver.retype("Text1", "0.1");
    driver.click("calhours");
    compareCaptions(driver, {{"Label2", "«You would gain»"},
                             {"Label1", "«408»"},
                             {"Label3", "«exp points in»"},
                             {"Label4", "«0.1 hours.»"}});

    // 408 points in 0.1 hours is 4080 an hour, so 30.64 hours is about 125,000 points, the cube of
    // level 50.
    calculateByLevel(driver, "1", "50");
    compareCaptions(
        driver,
        {{"Label10", "«You'd get to»"}, {"Label9", "«level»"}, {"Label11", "«50»"}, {"Label8", "«in 30.64 hours.»"}});

    driver.click("Option9");
    driver.chooseEntry("List13", "Abra");
    // 5120 steps in 1.25 hours comes to 4096 steps an hour. With a species chosen, Label20 changes
    // from "takes" to the pattern that holds the name.
    compareCaptions(driver, {{"Label20", "«Abra takes»"},
                             {"Label21", "«5120 steps»"},
                             {"Label22", "«to hatch, so»"},
                             {"Label23", "«it would take»"},
                             {"Label24", "«1.25 hours.»"}});
    // This menu choice puts the hatching labels back to their idle phrases, which must come
    // through the translator again.
    driver.chooseMenuEntry("menuRuby");
    QCOMPARE(driver.caption("Label20"), "«takes»");
    QCOMPARE(driver.caption("Label24"), "«hours.»");
    QVERIFY(driver.messages.isEmpty());
}

void MainWindowTranslationTest::messagesAreTranslated() {
    TestTranslator translator = TestTranslator::marking();
    const Installed installed(translator);
    MainWindowDriver driver;
    driver.retype("Text1", "403");
    driver.click("calhours");
    // Comparing the whole list also proves that the rejection gave exactly one message.
    QCOMPARE(driver.messages, QStringList{"«You have inputted too many hours.»"});
    QCOMPARE(driver.caption("Label4"), "«0 hours.»");  // as it was

    // The one rejection that still echoes the level.
    calculateByLevel(driver, "125001", "50");
    // The driver collects messages over the whole test, so the newest is the last.
    QCOMPARE(driver.messages.last(), "«You have inputted too many exp points.»");
    QCOMPARE(driver.caption("Label11"), "«50»");

    // The opener is shared by the whole program. This one reports failure without starting a
    // browser, and the old one is put back before the comparison, because a failing QCOMPARE
    // returns at once and would leave the replacement in place.
    const tavrin::ui::UrlOpener previous = tavrin::ui::setUrlOpener([](const QUrl&) { return false; });
    tavrin::ui::openInNewBrowserWindow(driver.window.get(), "https://example.org/%1%2");
    tavrin::ui::setUrlOpener(previous);
    QCOMPARE(driver.messages.last(), "«Tavrin could not open a web browser. The page is at https://example.org/%1%2»");
}

// As Japanese orders them: the hours come before the verb, so words leave one label for another and a label may be
// left empty.
void MainWindowTranslationTest::aTranslationMayMoveWordsToAnotherLabel() {
    // No context is marked here, so anything not worded below stays English, as Label4 does with
    // "0.1 hours.": "%1 hours." is reworded for HatchingResult alone.
    TestTranslator translator;
    translator.word("HatchingResult", "%1 takes", "The egg of %1");
    translator.word("HatchingResult", "%1 steps", "needs %1 steps;");
    translator.word("HatchingResult", "to hatch, so", " ");  // a lone space, as Qt takes "" for untranslated
    translator.word("HatchingResult", "it would take", "the trick runs");
    translator.word("HatchingResult", "%1 hours.", "%1 hours for it.");
    translator.word("HatchingResult", "takes", "The egg");
    translator.word("ByHoursResult", "You would gain", " ");
    translator.word("ByHoursResult", "%1", "%1 exp points");
    translator.word("ByHoursResult", "exp points in", "come in");
    const Installed installed(translator);
    MainWindowDriver driver;
    // The lone space reads back as an empty caption, already before the first calculation.
    QCOMPARE(driver.caption("Label2"), "");
    driver.retype("Text1", "0.1");
    driver.click("calhours");
    compareCaptions(driver, {{"Label1", "408 exp points"}, {"Label3", "come in"}, {"Label4", "0.1 hours."}});

    driver.click("Option9");
    // No species is chosen yet, so this is the wording of "takes", not of "%1 takes".
    QCOMPARE(driver.caption("Label20"), "The egg");
    QCOMPARE(driver.caption("Label22"), "");
    driver.chooseEntry("List13", "Abra");
    compareCaptions(driver, {{"Label20", "The egg of Abra"},
                             {"Label21", "needs 5120 steps;"},
                             {"Label22", ""},
                             {"Label23", "the trick runs"},
                             {"Label24", "1.25 hours for it."}});
}

void MainWindowTranslationTest::typedFiguresShowAsTypedInEveryPattern_data() {
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << false;
    QTest::newRow("translated") << true;
}

// Under a regional format whose decimal separator is "%", a typed number holds what reads as a placeholder: it is
// shown as typed, never filled in again.
void MainWindowTranslationTest::typedFiguresShowAsTypedInEveryPattern() {
    QFETCH(bool, translated);
    TestTranslator translator;
    // The "%2" belongs to the translation and has no figure to receive. Filling "%1" with the
    // typed "0%2" must leave both as they are.
    translator.word("ByHoursResult", "%1 hours.", "%1 hours, not %2.");
    // The figure stands twice and itself contains "%1", so a second pass over the filled text
    // would change it: "5%1" must give "5%1 (5%1)".
    translator.word("ByLevelResult", "%1", "%1 (%1)");
    // Installed cannot be copied, so it is built in place, and only for the translated row. Being
    // declared before the driver, it still outlives the window.
    std::optional<Installed> installed;
    if (translated) {
        installed.emplace(translator);
    }
    tavrin::NumberFormat percent;
    percent.decimalSeparator = "%";
    percent.groupSeparator = "'";
    MainWindowDriver driver(percent);
    // With "%" as the decimal separator this reads as 0.2 hours, hence 816 points, twice the 408
    // for 0.1.
    driver.retype("Text1", "0%2");
    driver.click("calhours");
    QCOMPARE(driver.caption("Label1"), "816");
    QCOMPARE(driver.caption("Label4"), translated ? "0%2 hours, not %2." : "0%2 hours.");
    calculateByLevel(driver, "1", "5%1");
    QCOMPARE(driver.caption("Label11"), translated ? "5%1 (5%1)" : "5%1");
    QVERIFY(driver.messages.isEmpty());
}

QTEST_MAIN(MainWindowTranslationTest)
#include "main_window_translation_test.moc"
