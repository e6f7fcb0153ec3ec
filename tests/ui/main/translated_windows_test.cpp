// Every text the windows show or tell a screen reader comes through the installed translator: under one that marks
// each text with its context, none shows unmarked.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QTranslator>
#include <QtTest>

#include "main_window_driver.h"
#include "program_contexts.h"
#include "ui/help/help_windows.h"
#include "ui/help/web_links.h"
#include "ui/main/species_finder.h"
#include "window_system.h"

using namespace tavrin::ui;

namespace {

/**
 * "[context|source]" for every text of the program's own, so a test sees which texts went through it. Qt's own
 * texts stay: Qt reads some back, such as the names of the keys in a shortcut.
 */
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return isProgramContext(context)
                   ? QStringLiteral("[%1|%2]").arg(QString::fromLatin1(context), QString::fromUtf8(source))
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

bool holdsWords(const QString& text) {
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

// The texts of `window`'s labels, buttons and frames that hold words and did not come through the translator,
// with their descriptions for screen readers; `untranslated` names the controls whose text is a name or address.
QStringList textsNotTranslated(const QWidget* window, const QStringList& untranslated = {}) {
    QStringList found;
    const auto check = [&](const QWidget* widget, const QString& what, const QString& text) {
        if (holdsWords(text) && !text.startsWith(QLatin1Char('[')) && !untranslated.contains(widget->objectName())) {
            found << widget->objectName() + QLatin1Char(' ') + what + QStringLiteral(": ") + text;
        }
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check(widget, QStringLiteral("text"), label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(widget, QStringLiteral("text"), button->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            check(widget, QStringLiteral("title"), frame->title());
        }
        check(widget, QStringLiteral("description"), widget->accessibleDescription());
        check(widget, QStringLiteral("name"), widget->accessibleName());
    }
    return found;
}

}  // namespace

class TranslatedWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&m_translator)); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void mainWindowTextsAreTranslated() {
        MainWindowDriver w;
        w.openEveryPanel();
        w.click("Option2");
        w.click("Option3");  // shows the first category's Calculate button in place of the prompt
        // The list entries are species' names; the site link is the maker's host name.
        QCOMPARE(textsNotTranslated(w.window.get(), {"Label32"}), QStringList());
        QCOMPARE(w.caption("Label14"), "[MainWindow|600,000 EXP]");
        QCOMPARE(w.caption("Label33"), "[MainWindow|Tavrin  Version 1.0]");
        w.chooseMenuEntry("menuRuby");
        QCOMPARE(w.caption("themode"), "[MainWindow|R/S Mode]");
    }

    void menusAreTranslated() {
        MainWindowDriver w;
        QStringList menus;
        for (const QAction* menu : w.window->menuBar()->actions()) {
            menus << menu->text();
            for (const QAction* entry : menu->menu()->actions()) {
                menus << entry->text();
            }
        }
        QCOMPARE(menus, QStringList({"[MainWindow|&File]", "[MainWindow|FR / &LG]", "[MainWindow|&R / S]",
                                     "[MainWindow|E&xit]", "[MainWindow|&Help]", "[MainWindow|&Instructions]",
                                     "[MainWindow|&Bug Report]", "[MainWindow|&About Tavrin]"}));
    }

    void finderTextsAreTranslated() {
        TAVRIN_SKIP_WITHOUT_A_SEAT();  // Ctrl+F needs the keyboard focus
        MainWindowDriver w;
        w.click("Option2");
        w.pressFind();
        auto* finder = w.window->findChild<SpeciesFinder*>();
        QVERIFY(finder != nullptr && finder->isVisible());
        QCOMPARE(finder->placeholderText(), "[SpeciesFinder|Find a species]");
        QTest::keyClicks(finder, "zzzz");
        QCOMPARE(finder->accessibleDescription(), "[SpeciesFinder|No species matches]");
    }

    void noBrowserMessageIsTranslated() {
        const UrlOpener previous = setUrlOpener([](const QUrl&) { return false; });
        MainWindowDriver w;
        w.chooseMenuEntry("menuReport");
        setUrlOpener(previous);
        QCOMPARE(w.messages.size(), 1);
        QVERIFY2(w.messages.front().startsWith("[WebLinks|"), qPrintable(w.messages.front()));
    }

    void helpWindowsTextsAreTranslated() {
        MainWindowDriver w;
        w.chooseMenuEntry("menuInstructions");
        w.chooseMenuEntry("menuAbout");
        QCOMPARE(instructionsWindow()->windowTitle(), "[Instructions|Tavrin Instructions]");
        QCOMPARE(aboutWindow()->windowTitle(), "[About|About Tavrin]");
        QCOMPARE(textsNotTranslated(instructionsWindow()), QStringList());
        QCOMPARE(textsNotTranslated(aboutWindow(), {"Label1"}), QStringList());  // the home page's address
        QCOMPARE(aboutWindow()->findChild<QLabel*>("errorfix")->text(), "[About|Tavrin Version 1.0]");
        instructionsWindow()->close();
        aboutWindow()->close();
    }

  private:
    MarkingTranslator m_translator;
};

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
