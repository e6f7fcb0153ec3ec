// The species lists, the hatching result and the finder in each language the games were sold in: each list shows
// the names that language's games use, in its own order, and every shown entry chooses its own species. English
// shows the core's lists as they are. No translation is needed: only the language is set.
#include <QCollator>
#include <QHash>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string_view>

#include "main_window_driver.h"
#include "ui/main/species_finder.h"
#include "ui/shared/translations.h"
#include "window_system.h"

using tavrin::NameLanguage;
using tavrin::ui::SpeciesFinder;

namespace {

// The names data set's column that each language's games use; nothing for the core's own spellings.
std::optional<NameLanguage> namesOf(const QString& language) {
    // "en" has no entry here, so the tests treat it as the core's own list. "it" does have one:
    // its games use the English column, so Italian is checked as a sorted list with that column's
    // names, not as the core's list.
    static const QHash<QString, NameLanguage> kColumns{{"de", NameLanguage::German},
                                                       {"fr", NameLanguage::French},
                                                       {"es", NameLanguage::Spanish},
                                                       {"it", NameLanguage::English},
                                                       {"ja", NameLanguage::Japanese}};
    // The lookup keeps "not found" apart from a found column. Reading the hash with value() would
    // give an unknown language a default-constructed column, and English would then be checked
    // against the wrong names.
    const auto column = kColumns.constFind(language);
    return column == kColumns.constEnd() ? std::nullopt : std::optional(*column);
}

// Turns a core spelling into the name a language's list should show. The dex number links the two
// tables, since the names table is ordered by number and not by the core's spelling.
QString nameIn(const QString& language, std::string_view coreName) {
    const std::optional<NameLanguage> column = namesOf(language);
    if (!column) {
        return QString::fromUtf8(coreName);
    }
    // Dex numbers count from 1 and the table from 0, so number 1 reads element 0. The core name
    // must be one that has a number of at least 1, because the cast would turn -1 into a huge
    // index.
    const int dexNumber = tavrin::dexNumberOf(coreName);
    return QString::fromUtf8(tavrin::speciesNames()[static_cast<std::size_t>(dexNumber - 1)].name(*column));
}

// Keeps the order of `coreNames`. orderFault needs that for English, where the shown list is
// compared position by position.
QStringList namesIn(const QString& language, const std::vector<std::string_view>& coreNames) {
    QStringList names;
    for (const std::string_view name : coreNames) {
        names << nameIn(language, name);
    }
    return names;
}

// The hatch table's names in row order, in the same form as categoryNames gives, so that namesIn
// serves both kinds of list.
std::vector<std::string_view> hatchNames() {
    std::vector<std::string_view> names;
    for (const tavrin::HatchRow& row : tavrin::hatchTable()) {
        names.push_back(row.name);
    }
    return names;
}

// Each hatch species' steps, by its name in `language`.
QHash<QString, std::uint32_t> hatchStepsIn(const QString& language) {
    // An insert with an equal key replaces the earlier value, so the size is the number of
    // different names. The hatch test compares it with the list's row count, and two species shown
    // under one name would make the two differ.
    QHash<QString, std::uint32_t> steps;
    for (const tavrin::HatchRow& row : tavrin::hatchTable()) {
        steps.insert(nameIn(language, row.name), row.steps);
    }
    return steps;
}

std::vector<std::string_view> categoryNames(int category) {
    const auto names = tavrin::categorySpecies(category);
    return {names.begin(), names.end()};
}

QStringList entries(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Category 1 is List7, category 2 is List8, and so on up. Categories count from 1, so the offset
// is 6.
QString listOf(int category) {
    return QStringLiteral("List%1").arg(6 + category);
}

// Goes by the selection, not by the current item, as a row can be current without being selected.
// With no row or several selected it returns an empty string, which equals no species name, so the
// caller's comparison fails.
QString chosenEntry(const MainWindowDriver& driver, const QString& list) {
    const QList<QListWidgetItem*> selected = driver.find<QListWidget>(list)->selectedItems();
    return selected.size() == 1 ? selected.front()->text() : QString();
}

// What the finder's Enter chooses for `typed`: the popup's first entry that can be picked.
void findAndPick(const MainWindowDriver& driver, const QString& typed) {
    // setText replaces whatever an earlier search left, so the callers can search for one name
    // after another in the same window.
    driver.pressFind();
    auto* finder = driver.window->findChild<SpeciesFinder*>();
    finder->setText(typed);
    QTest::keyClick(finder, Qt::Key_Return);
}

// Reads the popup's model and not its drawn rows, so entries scrolled out of view are included,
// from the top down.
QStringList popupTexts(const SpeciesFinder* finder) {
    QStringList texts;
    const QAbstractItemModel* model = finder->popup()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, 0).data().toString();
    }
    return texts;
}

// What is wrong with `shown`, or nothing: English shows the core's list as it is; another language shows the names
// `expected` as it sorts them.
QString orderFault(const QString& language, const QStringList& shown, QStringList expected) {
    if (!namesOf(language)) {
        return shown == expected ? QString() : QStringLiteral("not the core's list: ") + shown.join(", ");
    }
    // The collator takes its rules from the tested language and not from the user's locale, so the
    // result is the same on each machine with the same collation data.
    const QCollator collator{QLocale(language)};
    for (qsizetype i = 1; i < shown.size(); ++i) {
        // Neighbours must strictly rise. Equal ones are a fault as well, so a name shown twice is
        // caught here, and a list that passes is sorted from end to end.
        if (collator.compare(shown[i - 1], shown[i]) >= 0) {
            return shown[i - 1] + " before " + shown[i];
        }
    }
    // The order is settled by now, so both sides are sorted the same plain way, by code point, and
    // only their contents are compared. A missing, extra or differently spelled name makes them
    // differ.
    QStringList sorted = shown;
    sorted.sort();
    expected.sort();
    return sorted == expected ? QString() : QStringLiteral("other names: ") + shown.join(", ");
}

}  // namespace

// Runs the main window once per language. Each test sets the language before it builds its driver,
// so the window is created with that language's names already in force.
class MainWindowSpeciesNamesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after each data row, also after one that failed, so a row's language does
    // not outlast it.
    void cleanup() { tavrin::ui::setInterfaceLanguage("en"); }

    // Qt Test pairs a slot with the one of the same name ending in _data, runs that first, and
    // then runs the test once for each row it added.
    void listsShowTheLanguagesNamesInItsOrder_data();
    void listsShowTheLanguagesNamesInItsOrder();
    void oneListInEachLanguage_data();
    void oneListInEachLanguage();
    void eachHatchEntryGivesItsSpeciesSteps_data();
    void eachHatchEntryGivesItsSpeciesSteps();
    void eachCategoryEntryChoosesItsCategory_data();
    void eachCategoryEntryChoosesItsCategory();
    void theFinderChoosesTheShownEntry_data();
    void theFinderChoosesTheShownEntry();
    void thePopupShowsTheTypedNameBesideTheListsName_data();
    void thePopupShowsTheTypedNameBesideTheListsName();
};

namespace {

// The rows shared by the tests that go through the languages. "en" takes the core's branch of
// orderFault and the other five take the sorted one. The row's name is the language code, so a
// failure tells which language it was.
void addLanguages() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "it", "ja"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

}  // namespace

void MainWindowSpeciesNamesTest::listsShowTheLanguagesNamesInItsOrder_data() {
    addLanguages();
}

void MainWindowSpeciesNamesTest::listsShowTheLanguagesNamesInItsOrder() {
    QFETCH(QString, language);
    tavrin::ui::setInterfaceLanguage(language);
    const MainWindowDriver driver;
    // The panels must be open before the lists are looked up, since a panel's controls do not
    // exist until it has been built.
    driver.openEveryPanel();
    for (int k = 1; k <= tavrin::kCategoryCount; ++k) {
        const QString fault =
            orderFault(language, entries(driver.find<QListWidget>(listOf(k))), namesIn(language, categoryNames(k)));
        QVERIFY2(fault.isEmpty(), qPrintable(listOf(k) + ": " + fault));
    }
    const QString fault =
        orderFault(language, entries(driver.find<QListWidget>("List13")), namesIn(language, hatchNames()));
    QVERIFY2(fault.isEmpty(), qPrintable("List13: " + fault));
}

// Spells out one whole list by hand for four languages. The test above takes its expected names
// from the names table and its order from a collator, so these rows catch a mistake that both
// sides there would share.
void MainWindowSpeciesNamesTest::oneListInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("en") << "en" << QStringList{"Breloom",  "Corphish", "Crawdaunt", "Gulpin", "Hariyama", "Illumise",
                                               "Makuhita", "Seviper",  "Shroomish", "Swalot", "Wailmer",  "Wailord"};
    // By code point, Écrapince would come last.
    QTest::newRow("fr") << "fr"
                        << QStringList{"Avaltout", "Balignon", "Chapignon", "Colhomard", "Écrapince", "Gloupti",
                                       "Hariyama", "Lumivole", "Makuhita",  "Séviper",   "Wailmer",   "Wailord"};
    // The translated name decides the place: Breloom, first in the English list, is Kapilz here
    // and comes third.
    QTest::newRow("de") << "de"
                        << QStringList{"Hariyama", "Illumise",   "Kapilz",     "Knilz",   "Krebscorps", "Krebutack",
                                       "Makuhita", "Schlukwech", "Schluppuck", "Vipitis", "Wailmer",    "Wailord"};
    // In the kana order, where a voiced kana sorts with its unvoiced one: キノガッサ before キノココ.
    QTest::newRow("ja") << "ja" << QStringList{"イルミーゼ", "キノガッサ", "キノココ",   "ゴクリン",
                                               "シザリガー", "ハブネーク", "ハリテヤマ", "ヘイガニ",
                                               "ホエルオー", "ホエルコ",   "マクノシタ", "マルノーム"};
}

void MainWindowSpeciesNamesTest::oneListInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    tavrin::ui::setInterfaceLanguage(language);
    const MainWindowDriver driver;
    driver.click("Option2");
    QCOMPARE(entries(driver.find<QListWidget>("List12")), shown);
}

void MainWindowSpeciesNamesTest::eachHatchEntryGivesItsSpeciesSteps_data() {
    addLanguages();
}

// Every entry in turn, the first clicked and the others by the arrow key: the result names the species as the list
// does, with its own steps.
void MainWindowSpeciesNamesTest::eachHatchEntryGivesItsSpeciesSteps() {
    QFETCH(QString, language);
    tavrin::ui::setInterfaceLanguage(language);
    // The expected steps are keyed by shown name, so a row can be checked by its text alone,
    // wherever the language's order puts it.
    const QHash<QString, std::uint32_t> stepsOf = hatchStepsIn(language);
    MainWindowDriver driver;
    driver.click("Option9");
    auto* list = driver.find<QListWidget>("List13");
    QCOMPARE(list->count(), static_cast<int>(stepsOf.size()));
    for (int row = 0; row < list->count(); ++row) {
        // The click gives the list its current row, and each Down then moves on by one, so the
        // selection and `row` advance together. The click goes to the viewport because that is the
        // widget that takes an item view's mouse events and whose coordinates visualItemRect uses.
        if (row == 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        } else {
            QTest::keyClick(list, Qt::Key_Down);
        }
        const QString name = list->item(row)->text();
        // Checked before value() is used below, which would give 0 steps for an unknown name and
        // hide the real cause.
        QVERIFY2(stepsOf.contains(name), qPrintable(name));
        QCOMPARE(driver.caption("Label20"), name + " takes");
        QCOMPARE(driver.caption("Label21"), QString::number(stepsOf.value(name)) + " steps");
    }
    QVERIFY(driver.messages.isEmpty());
}

void MainWindowSpeciesNamesTest::eachCategoryEntryChoosesItsCategory_data() {
    addLanguages();
}

void MainWindowSpeciesNamesTest::eachCategoryEntryChoosesItsCategory() {
    QFETCH(QString, language);
    tavrin::ui::setInterfaceLanguage(language);
    MainWindowDriver driver;
    driver.click("Option2");
    for (int k = 1; k <= tavrin::kCategoryCount; ++k) {
        auto* list = driver.find<QListWidget>(listOf(k));
        // Category 1 belongs to Option3, category 2 to Option4, and so on.
        const QString option = QStringLiteral("Option%1").arg(2 + k);
        for (int row = 0; row < list->count(); ++row) {
            // Without this the option would still be checked from the row before, and a click that
            // chose nothing would pass. Category 1 has to step aside to Option4, as Option3 is its
            // own.
            driver.find<QRadioButton>(k == 1 ? "Option4" : "Option3")->click();  // another category first
            // An entry out of view has its rectangle outside the viewport, and the click would
            // miss it.
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            QVERIFY2(driver.find<QRadioButton>(option)->isChecked(), qPrintable(list->item(row)->text()));
        }
    }
}

void MainWindowSpeciesNamesTest::theFinderChoosesTheShownEntry_data() {
    addLanguages();
}

// Each species by its name in the list's language: Enter chooses the entry that shows it, in its category's list
// (the first of Donphan's two), or in the hatch list with its steps.
void MainWindowSpeciesNamesTest::theFinderChoosesTheShownEntry() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    QFETCH(QString, language);
    tavrin::ui::setInterfaceLanguage(language);
    MainWindowDriver driver;
    driver.click("Option2");
    QStringList found;
    for (int k = 1; k <= tavrin::kCategoryCount; ++k) {
        for (const QString& name : namesIn(language, categoryNames(k))) {
            // The categories are walked upwards, so a name met again belongs to a later list,
            // while the finder chooses the first. Checking it there would fail.
            if (found.contains(name)) {
                continue;
            }
            found << name;
            findAndPick(driver, name);
            QVERIFY2(chosenEntry(driver, listOf(k)) == name, qPrintable(name + " in " + listOf(k)));
            QVERIFY(driver.find<QRadioButton>(QStringLiteral("Option%1").arg(2 + k))->isChecked());
        }
    }
    driver.click("Option9");
    const QHash<QString, std::uint32_t> stepsOf = hatchStepsIn(language);
    // The hash gives the species in no fixed order, so the finder jumps about the list instead of
    // stepping down it.
    for (auto species = stepsOf.cbegin(); species != stepsOf.cend(); ++species) {
        findAndPick(driver, species.key());
        QVERIFY2(chosenEntry(driver, "List13") == species.key(), qPrintable(species.key()));
        QCOMPARE(driver.caption("Label20"), species.key() + " takes");
        QCOMPARE(driver.caption("Label21"), QString::number(species.value()) + " steps");
    }
}

// Each row types a part or a spelling of a name and gives the popup's first entry. When the match
// is the list's own name the entry is that name alone; otherwise it is the matched name, a dash
// and the list's name.
void MainWindowSpeciesNamesTest::thePopupShowsTheTypedNameBesideTheListsName_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("firstEntry");
    QTest::newRow("en, German typed") << "en"
                                      << "bisasa"
                                      << "Bisasam — Bulbasaur";
    QTest::newRow("en, the list's own") << "en"
                                        << "bulbasa"
                                        << "Bulbasaur";
    QTest::newRow("de, English typed") << "de"
                                       << "bulbasa"
                                       << "Bulbasaur — Bisasam";
    QTest::newRow("de, the list's own") << "de"
                                        << "bisasa"
                                        << "Bisasam";
    QTest::newRow("de, the English lists' spelling, alike folded") << "de"
                                                                   << "nidoran-f"
                                                                   << "Nidoran♀";
    // The typed misspelling finds the species, but the entry shows the correct English name before
    // the German one.
    QTest::newRow("de, an earlier list's misspelling") << "de"
                                                       << "poochynea"
                                                       << "Poochyena — Fiffyen";
    // Typed in hiragana and found in katakana. The match counts as the list's own name, so there
    // is no dash.
    QTest::newRow("ja, typed in kana") << "ja"
                                       << "ふしぎだ"
                                       << "フシギダネ";
    QTest::newRow("ja, English typed") << "ja"
                                       << "pikach"
                                       << "Pikachu — ピカチュウ";
    QTest::newRow("es, Farfetch'd as the English lists write it") << "es"
                                                                  << "farfetch'd"
                                                                  << "Farfetch’d";
    // The typed language is neither English nor the window's own. The part after the dash follows
    // the window: the same "bisasa" ends in Bulbasaur in the first row and in Bulbizarre here.
    QTest::newRow("fr, German typed") << "fr"
                                      << "bisasa"
                                      << "Bisasam — Bulbizarre";
}

void MainWindowSpeciesNamesTest::thePopupShowsTheTypedNameBesideTheListsName() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, firstEntry);
    tavrin::ui::setInterfaceLanguage(language);
    MainWindowDriver driver;
    driver.click("Option2");
    driver.pressFind();
    auto* finder = driver.window->findChild<SpeciesFinder*>();
    finder->setText(typed);
    const QStringList texts = popupTexts(finder);
    // front() must not be called on an empty list, so an empty popup has to fail here first.
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.front(), firstEntry);
}

// The class is declared in this source file, so the moc output is included here, below the class
// it describes.
QTEST_MAIN(MainWindowSpeciesNamesTest)
#include "main_window_species_names_test.moc"
