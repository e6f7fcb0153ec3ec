// Every text fits its control in every language shipped: each window is built in a process of its own that speaks
// the language as main() makes it speak, shows every panel, state, topic and message, and measures each text
// against its room. Access keys are unique within each menu, the menu bar and each window. Each list shows as many
// whole rows as in English, the finder's popup whole rows only, no text touches a help window's separators, and
// each window's title fits a title bar.
//
// A translation made up here, with every text three times as long and every access key on one letter, shows the test
// catches what a translation could break.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include "main_window_driver.h"
#include "program_contexts.h"
#include "text_room.h"
#include "ui/help/help_windows.h"
#include "ui/help/web_links.h"
#include "ui/main/phrase_text.h"
#include "ui/main/species_finder.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/look.h"
#include "ui/shared/set_line.h"
#include "ui/shared/translations.h"
#include "window_system.h"

using namespace tavrin::ui;

namespace {

const char* const kLanguageVariable = "TAVRIN_FIT_LANGUAGE";
const QString kLongTranslation = QStringLiteral("test-long");

// What a title bar's buttons take of the window's width. Openbox's default theme, as Debian ships it, centres the
// title over the whole bar and keeps it clear of the three buttons on the right, 52 px: twice that is kept off,
// which leaves the About window's title the 103 px that Openbox shows of it.
constexpr int kTitleBarReserve = 104;

// ---- What the child process checks ------------------------------------------------------------------------------

/** Every program text three times over, with its access key, where it has one, moved to a "W" in front. */
class LongTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (!isProgramContext(context)) {
            return {};
        }
        const QString text = QString::fromUtf8(source);
        if (QKeySequence::mnemonic(text).isEmpty()) {
            return thrice(text);
        }
        QString plain = text;
        plain.remove(QLatin1Char('&'));
        return QStringLiteral("&W ") + thrice(plain);
    }
    bool isEmpty() const override { return false; }

  private:
    static QString thrice(const QString& text) { return QStringList{text, text, text}.join(QLatin1Char(' ')); }
};

class Checker {
  public:
    explicit Checker(QString language) : m_language(std::move(language)) {}

    const QStringList& failures() const { return m_failures; }

    void texts(const QWidget* root, const QString& state) {
        text_room::Measure measure(/*wrappedLabels=*/true);
        measure.controlsOf(root);
        report(measure, state);
        for (const QListWidget* list : root->findChildren<QListWidget*>()) {
            if (text_room::isShownControl(list)) {
                wholeRows(list, state);
            }
        }
    }

    /**
     * `list` shows as many whole rows as it does in English, and no more of the next: the rows of an English name,
     * in the list's font, measure what English shows. A text set in a taller line than its row, kana in Noto CJK's,
     * reaches the row's top, and shows nothing where the list's edge cuts the row.
     */
    void wholeRows(const QListWidget* list, const QString& state) {
        QListWidget english;
        english.setFont(list->font());
        english.addItem(QStringLiteral("Bulbasaur"));
        const int height = list->viewport()->height();
        const int row = list->visualItemRect(list->item(0)).height();
        const int englishRow = english.sizeHintForRow(0);
        if (height / row != height / englishRow || height % row > height % englishRow) {
            reportOnce(QStringLiteral("%1: shows %2 whole rows and %3 px of the next, in English %4 and %5 px")
                           .arg(text_room::nameOf(list))
                           .arg(height / row)
                           .arg(height % row)
                           .arg(height / englishRow)
                           .arg(height % englishRow),
                       state);
        }
        const int cut = height / row * row;
        const QListWidgetItem* cutRow = list->itemAt(0, cut);
        if (cutRow == nullptr || setLineHeight(cutRow->text(), list->font()) <= row) {
            return;
        }
        const QImage shown = list->viewport()->grab().toImage();
        for (int y = cut; y < std::min(height, shown.height()); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != shown.pixel(0, cut)) {
                    reportOnce(
                        text_room::nameOf(list) + QStringLiteral(": the row cut at its foot shows some of its text"),
                        state);
                    return;
                }
            }
        }
    }

    /** The finder's popup ends on a whole row. */
    void popupRows(const QAbstractItemView* popup, const QString& state) {
        const int height = popup->viewport()->height();
        const int row = popup->sizeHintForRow(0);
        if (height % row != 0) {
            fail(QStringLiteral("finder's popup: shows %1 whole rows and %2 px of the next (%3)")
                     .arg(height / row)
                     .arg(height % row)
                     .arg(state));
        }
    }

    /**
     * No text of `window` touches one of its separators, the white lines across it: the pixels just above and below
     * each show the window's colour, but where a line down crosses.
     */
    void clearOfSeparators(QWidget* window, const QString& state) {
        const QImage image = window->grab().toImage();
        const QList<QWidget*> lines = window->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Line\\d+$")));
        const auto crossed = [&lines](int x) {
            return std::ranges::any_of(lines, [x](const QWidget* l) { return l->width() == 1 && l->x() == x; });
        };
        for (const QWidget* line : lines) {
            if (line->height() != 1) {
                continue;
            }
            const int last = std::min(line->geometry().right(), image.width() - 1);
            for (const int y : {line->y() - 1, line->y() + 1}) {
                for (int x = line->x(); y >= 0 && y < image.height() && x <= last; ++x) {
                    if (!crossed(x) && image.pixel(x, y) != kWindowColour.rgb()) {
                        reportOnce(QStringLiteral("%1/%2: a text touches it at (%3, %4)")
                                       .arg(window->objectName(), line->objectName())
                                       .arg(x)
                                       .arg(y),
                                   state);
                        break;
                    }
                }
            }
        }
    }

    /** `window`'s title fits its title bar, in the desktop's font made bold, as title bars draw it. */
    void title(const QWidget* window) {
        QFont font = QApplication::font();
        font.setBold(true);
        const int needed = QFontMetrics(font).horizontalAdvance(window->windowTitle());
        const int room = window->width() - kTitleBarReserve;
        if (needed > room) {
            fail(QStringLiteral("title of %1: \"%2\" needs %3 px, the title bar of a window %4 px wide leaves %5")
                     .arg(window->objectName(), window->windowTitle())
                     .arg(needed)
                     .arg(window->width())
                     .arg(room));
        }
    }

    void placeholder(const QLineEdit* box, const QString& state) {
        text_room::Measure measure;
        measure.textBox(box, box->placeholderText());
        report(measure, state);
    }

    /** The menu titles stay on one row within the menu bar; each menu's keys, and the bar's, are unique. */
    void menus(const QMenuBar* bar) {
        const QList<QAction*> titles = bar->actions();
        for (const QAction* title : titles) {
            const QRect place = bar->actionGeometry(const_cast<QAction*>(title));
            if (place.right() > bar->rect().right() || place.top() != bar->actionGeometry(titles.front()).top()) {
                fail(QStringLiteral("menu bar: \"%1\" needs up to x = %2 on the first row, has %3 px")
                         .arg(title->text())
                         .arg(place.right() + 1)
                         .arg(bar->width()));
            }
        }
        accessKeys(QStringLiteral("menu bar"), textsOf(titles), Every);
        for (const QAction* title : titles) {
            accessKeys(QStringLiteral("menu ") + title->text(), textsOf(title->menu()->actions()), Every);
        }
    }

    /** No two of `window`'s controls and menu titles share an access key, where a translation gives them one. */
    void windowKeys(const QWidget* window) {
        QStringList texts;
        if (const auto* bar = window->findChild<QMenuBar*>()) {
            texts << textsOf(bar->actions());
        }
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                texts << button->text();
            } else if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy()) {
                texts << label->text();
            } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
                texts << frame->title();
            }
        }
        accessKeys(QStringLiteral("window ") + window->objectName(), texts, Some);
    }

    /** A message box with `text` fits the screen. */
    void message(const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text, QMessageBox::Ok);
        box.show();
        QApplication::processEvents();
        const QRect screen = box.screen()->availableGeometry();
        if (box.width() > screen.width() || box.height() > screen.height()) {
            fail(QStringLiteral("message box: \"%1\" needs %2 x %3 px, the screen has %4 x %5")
                     .arg(text)
                     .arg(box.width())
                     .arg(box.height())
                     .arg(screen.width())
                     .arg(screen.height()));
        }
    }

    void fail(const QString& what) { m_failures << m_language + QStringLiteral(": ") + what; }

  private:
    void report(const text_room::Measure& measure, const QString& state) {
        for (const text_room::Misfit& misfit : measure.misfits()) {
            reportOnce(misfit.describe(), state);
        }
    }

    // Each fault once, in the first state that shows it.
    void reportOnce(const QString& what, const QString& state) {
        if (!m_reported.contains(what)) {
            m_reported.insert(what);
            fail(what + QStringLiteral(" (") + state + QLatin1Char(')'));
        }
    }

    static QStringList textsOf(const QList<QAction*>& entries) {
        QStringList texts;
        for (const QAction* entry : entries) {
            if (!entry->isSeparator()) {
                texts << entry->text();
            }
        }
        return texts;
    }

    // Every menu entry has an access key, in English as in every language; controls have one where they are given.
    enum KeysRequired { Every, Some };

    // No two of `texts` share an access key.
    void accessKeys(const QString& where, const QStringList& texts, KeysRequired required) {
        QHash<QKeySequence, QString> taken;
        for (const QString& text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty()) {
                if (required == Every) {
                    fail(QStringLiteral("%1: \"%2\" has no access key").arg(where, text));
                }
            } else if (taken.contains(key)) {
                fail(QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                         .arg(where, taken.value(key), text, key.toString()));
            } else {
                taken.insert(key, text);
            }
        }
    }

    QString m_language;
    QStringList m_failures;
    QSet<QString> m_reported;
};

void calculateByHours(const MainWindowDriver& w, const char* version, const char* hours) {
    w.chooseMenuEntry(QString::fromLatin1(version));
    w.click("Option1");
    w.retype("Text1", QString::fromLatin1(hours));
    w.click("calhours");
}

void calculateByLevel(const MainWindowDriver& w, const char* exp, const char* level, int category) {
    w.click("Option2");
    w.retype("Text3", QString::fromLatin1(exp));
    w.retype("Text4", QString::fromLatin1(level));
    w.click(QStringLiteral("Option%1").arg(category + 2));
    w.click(QStringLiteral("cat%1").arg(category));
}

// The by-hours and by-level panels before and after a calculation with typical and with the longest figures.
void checkCalculators(const MainWindowDriver& w, Checker& checker) {
    QWidget* client = w.window->centralWidget();
    checker.texts(client, QStringLiteral("by hours, at start"));
    calculateByHours(w, "menuFireRed", "2");
    checker.texts(client, QStringLiteral("by hours, 2 hours"));
    calculateByHours(w, "menuRuby", "-402");
    checker.texts(client, QStringLiteral("by hours, -402 hours under R/S"));
    calculateByHours(w, "menuRuby", "402");
    checker.texts(client, QStringLiteral("by hours, 402 hours under R/S"));
    w.chooseMenuEntry("menuFireRed");

    w.click("Option2");
    checker.texts(client, QStringLiteral("by level, no category"));
    for (int category = 1; category <= 6; ++category) {
        w.click(QStringLiteral("Option%1").arg(category + 2));
        checker.texts(client, QStringLiteral("by level, category %1").arg(category));
    }
    calculateByLevel(w, "1", "50", 3);
    checker.texts(client, QStringLiteral("by level, category 3 to level 50"));
    calculateByLevel(w, "1", "100", 6);
    checker.texts(client, QStringLiteral("by level, category 6 to level 100"));
}

// The hatching panel at start and with each species' result, in both versions.
void checkHatching(const MainWindowDriver& w, Checker& checker) {
    QWidget* client = w.window->centralWidget();
    w.click("Option9");
    checker.texts(client, QStringLiteral("hatching, at start"));
    auto* list = w.find<QListWidget>("List13");
    for (const char* version : {"menuFireRed", "menuRuby"}) {
        w.chooseMenuEntry(QString::fromLatin1(version));
        for (int row = 0; row < list->count(); ++row) {
            w.chooseEntry("List13", list->item(row)->text());
            checker.texts(client, QStringLiteral("hatching, %1 under %2").arg(list->item(row)->text(), version));
        }
    }
}

// Each message the calculators give, through the seam that catches them.
void checkMessages(MainWindowDriver& w, Checker& checker) {
    for (const char* hours : {"abc", "403", "-1e300"}) {
        calculateByHours(w, "menuFireRed", hours);
    }
    const std::tuple<const char*, const char*, int> byLevel[] = {{"1", "abc", 1},    {"1", "101", 1}, {"abc", "50", 1},
                                                                 {"0", "50", 1},     {"1", "1", 1},   {"1e300", "2", 1},
                                                                 {"125001", "50", 3}};
    for (const auto& [exp, level, category] : byLevel) {
        calculateByLevel(w, exp, level, category);
    }
    const UrlOpener previous = setUrlOpener([](const QUrl&) { return false; });
    w.chooseMenuEntry("menuReport");
    setUrlOpener(previous);
    QStringList shown = w.messages;
    // The hatching messages answer egg steps that no species of the list has.
    for (int message = 0; message <= static_cast<int>(tavrin::kLastMessage); ++message) {
        const QString text = messageText(static_cast<tavrin::Message>(message));
        if (!shown.contains(text)) {
            shown << text;
        }
    }
    for (const QString& message : std::as_const(shown)) {
        checker.message(message);
    }
}

void checkFinder(const MainWindowDriver& w, Checker& checker) {
    w.click("Option2");
    w.pressFind();
    auto* finder = w.window->findChild<SpeciesFinder*>();
    if (finder == nullptr || !finder->isVisible()) {
        return;  // no keyboard focus where the compositor has no seat; the offscreen run measures it
    }
    checker.placeholder(finder, QStringLiteral("finder, empty"));
    QTest::keyClicks(finder, QStringLiteral("pi"));  // more matches than the popup shows
    checker.popupRows(finder->popup(), QStringLiteral("\"pi\" typed"));
    QTest::keyClick(finder, Qt::Key_Escape);
}

void checkHelpWindows(const MainWindowDriver& w, Checker& checker) {
    w.chooseMenuEntry("menuInstructions");
    QWidget* instructions = instructionsWindow();
    for (const char* topic : {"Label1", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
        QTest::mouseClick(instructions->findChild<QWidget*>(QString::fromLatin1(topic)), Qt::LeftButton);
        checker.texts(instructions, QStringLiteral("topic ") + QString::fromLatin1(topic));
        checker.clearOfSeparators(instructions, QStringLiteral("topic ") + QString::fromLatin1(topic));
    }
    checker.windowKeys(instructions);
    checker.title(instructions);
    instructions->close();
    w.chooseMenuEntry("menuAbout");
    checker.texts(aboutWindow(), QStringLiteral("About"));
    checker.clearOfSeparators(aboutWindow(), QStringLiteral("About"));
    checker.windowKeys(aboutWindow());
    checker.title(aboutWindow());
    aboutWindow()->close();
}

int runChild(int argc, char* argv[]) {
    QApplication app(argc, argv);
    setUpApplication();
    const QString language = qEnvironmentVariable(kLanguageVariable);
    LongTranslator longTranslator;
    if (language == kLongTranslation) {
        QCoreApplication::installTranslator(&longTranslator);
    } else {
        installTranslations(language);
    }
    Checker checker(language);
    {
        MainWindowDriver w;
        checker.menus(w.window->menuBar());
        checker.windowKeys(w.window.get());
        checker.title(w.window.get());
        checkCalculators(w, checker);
        checkHatching(w, checker);
        checkFinder(w, checker);
        checkMessages(w, checker);
        checkHelpWindows(w, checker);
    }
    QTextStream out(stdout);
    for (const QString& failure : checker.failures()) {
        out << failure << '\n';
    }
    return checker.failures().isEmpty() ? 0 : 1;
}

// ---- How the test starts each language ---------------------------------------------------------------------------

struct ChildReport {
    bool passed;  // it found nothing wrong
    QStringList said;
};

ChildReport checkInChild(const QString& language) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLanguageVariable), language);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath());
    const bool finished = child.waitForFinished(240000);
    const QStringList said = QString::fromUtf8(child.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return {finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said};
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : shippedLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void everyTextFits() {
        QFETCH(QString, language);
        const ChildReport report = checkInChild(language);
        for (const QString& line : report.said) {
            qInfo("%s", qPrintable(line));
        }
        QVERIFY2(report.passed, "a text does not fit, or an access key is missing or shared");
    }

    void aLongTranslationIsCaught() {
        const ChildReport report = checkInChild(kLongTranslation);
        QVERIFY(!report.passed);
        const auto saidOnce = [&report](const QString& part) {
            return std::ranges::any_of(report.said, [&part](const QString& line) { return line.contains(part); });
        };
        QStringList parts{
            "Tavrin/Label13: \"Select an Exp Category Select an Exp Category Select an Exp Category\" needs",
            "Tavrin/Option1:",
            "Tavrin/Frame2:",
            "Tavrin/cat1:",
            "Tavrin/Label14:",
            "Tavrin/Label8:",
            "instructions2/general:",
            "errorfix/errorfix:",
            "menu bar: \"&W File File File\" and \"&W Help Help Help\" share",
            "window Tavrin: \"&W File File File\" and \"&W Help Help Help\" share",
            "menu &W File File File: \"&W FR / LG FR / LG FR / LG\" and \"&W R / S R / S R / S\" share",
            "title of errorfix: \"About Tavrin About Tavrin About Tavrin\" needs"};
        if (!lacksASeat()) {  // the finder opens with the keyboard focus
            parts << "Tavrin/tavrin::ui::SpeciesFinder: \"Find a species";
        }
        for (const QString& part : std::as_const(parts)) {
            QVERIFY2(saidOnce(part), qPrintable(part));
        }
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(kLanguageVariable)) {
        return runChild(argc, argv);
    }
    QApplication app(argc, argv);
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
