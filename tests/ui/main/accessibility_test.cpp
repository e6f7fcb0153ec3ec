#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QUrl>

#include "level_100_totals.h"
#include "main_window_driver.h"
#include "test_rows.h"
#include "ui/help/help_windows.h"
#include "ui/shared/site_settings.h"
#include "window_system.h"

namespace {

// Category k's level-100 total as its option's caption writes it, and as the texts that speak of it do.
QString caption(int k) {
    return QString::fromLatin1(tavrin::testing::kLevel100Captions[static_cast<std::size_t>(k - 1)]);
}
QString header(int k) {
    return caption(k) + QStringLiteral(" EXP");
}
QString group(int k) {
    return header(k) + QStringLiteral(" group");
}
QString forLevel100(int k) {
    return header(k) + QStringLiteral(" for level 100");
}

QString accessibleText(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(kind) : QString();
}

// What a screen reader can tell apart: every input, button, list and label of the client area.
QList<QWidget*> readableControls(const MainWindowDriver& driver) {
    QList<QWidget*> controls;
    for (QWidget* widget : driver.window->centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QListWidget*>(widget) || qobject_cast<QLabel*>(widget)) {
            controls << widget;
        }
    }
    return controls;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void namesAndDescriptions_data();
    void namesAndDescriptions();
    void everyControlIsNamedAndDistinct();
    void namesFollowTheShownText();
    void inputsAreLabelledByTheirLabels();
    void resultsCanBeSelectedAndCopied();
    void menusOpenByAccessKeys();
};

void AccessibilityTest::namesAndDescriptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("descriptionMentions");

    addTextRow("hours box is named by its label", {"Text1", "Input Hours:", "Hours"});
    addTextRow("current exp box is named by its label", {"Text3", "Input Current Exp:", "Experience"});
    addTextRow("desired level box is named by its label", {"Text4", "Input Desired level:", "Level"});
    addTextRow("first species list is named by its header", {"List7", header(1), "choosing one"});
    addTextRow("List9 is named by Label17, out of name order", {"List9", header(3), "choosing one"});
    addTextRow("List11 is named by Label16, out of name order", {"List11", header(5), "choosing one"});
    addTextRow("hatch list is named by its header", {"List13", "Egg to Hatch", "hatch"});
    addTextRow("by-hours button keeps its caption", {"calhours", "Calculate", "experience points"});
    addTextRow("cat1 says its group", {"cat1", "Calculate", group(1)});
    addTextRow("cat4 says its group", {"cat4", "Calculate", group(4)});
    addTextRow("cat6 says its group", {"cat6", "Calculate", group(6)});
    addTextRow("category option keeps its caption", {"Option5", caption(3), forLevel100(3)});
    addTextRow("program option keeps its caption", {"Option9", "Calculate hatching", ""});
    addTextRow("experience result is its figure", {"Label1", "0", "Experience points gained"});
    addTextRow("by-hours hours result is its text", {"Label4", "0 hours.", "Hours"});
    addTextRow("level result is its figure", {"Label11", "0", "Level reached"});
    addTextRow("by-level hours result is its text", {"Label8", "in 0 hours.", "reach that level"});
    addTextRow("egg steps result is its text", {"Label21", "steps", "Egg steps"});
    addTextRow("hatching hours result is its text", {"Label24", "hours.", "hatch the egg"});
    addTextRow("version label is its text", {"themode", "FR/LG Mode", "Game version"});
    addTextRow("site label is its host and says it opens the page",
               {"Label32", QUrl(QString::fromUtf8(tavrin::ui::homePageUrl)).host(), "home page"});
    addTextRow("the logo has a name", {"Image1", "Tavrin logo", ""});
}

void AccessibilityTest::namesAndDescriptions() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, descriptionMentions);
    MainWindowDriver driver;
    driver.openEveryPanel();
    QObject* widget = driver.find(control);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    QVERIFY2(accessibleText(widget, QAccessible::Description).contains(descriptionMentions),
             qPrintable(accessibleText(widget, QAccessible::Description)));
}

void AccessibilityTest::everyControlIsNamedAndDistinct() {
    MainWindowDriver driver;
    driver.openEveryPanel();
    QSet<QString> heard;
    for (QWidget* control : readableControls(driver)) {
        const QString name = accessibleText(control, QAccessible::Name);
        const QString said = name + QLatin1Char('|') + accessibleText(control, QAccessible::Description);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!heard.contains(said), qPrintable(control->objectName() + " sounds like another: " + said));
        heard << said;
    }
}

void AccessibilityTest::namesFollowTheShownText() {
    MainWindowDriver driver;
    driver.retype("Text1", "2");
    driver.click("calhours");
    driver.click("Option9");
    driver.chooseEntry("List13", "Abra");
    driver.chooseMenuEntry("menuRuby");
    driver.chooseEntry("List13", "Abra");
    for (const char* name : {"Label1", "Label4", "Label20", "Label21", "Label24", "themode"}) {
        auto* label = driver.find<QLabel>(name);
        QCOMPARE(accessibleText(label, QAccessible::Name), label->text());
    }
    QCOMPARE(driver.caption("Label1"), "8160");
    QCOMPARE(driver.caption("Label24"), "0.32 hours.");
}

void AccessibilityTest::inputsAreLabelledByTheirLabels() {
    MainWindowDriver driver;
    driver.openEveryPanel();
    const QList<std::pair<QString, QString>> pairs = {{"Label5", "Text1"}, {"Label6", "Text3"}, {"Label7", "Text4"}};
    for (const auto& [label, box] : pairs) {
        QCOMPARE(driver.find<QLabel>(label)->buddy(), driver.find(box));
        QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(driver.find(box));
        const auto labels = boxInterface->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object(), driver.find(label));
    }
}

void AccessibilityTest::resultsCanBeSelectedAndCopied() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    MainWindowDriver driver;
    driver.openEveryPanel();
    driver.retype("Text1", "2");
    driver.click("calhours");
    auto* result = driver.find<QLabel>("Label1");
    const int middle = result->height() / 2;
    QTest::mousePress(result, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(result, QPoint(result->width() - 2, middle));
    QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(result->width() - 2, middle));
    QCOMPARE(result->selectedText(), "8160");
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "8160");

    // Every result takes a click and is then selectable; Tab never stops on one.
    for (const char* name : {"Label1", "Label4", "Label8", "Label11", "Label20", "Label21", "Label24"}) {
        auto* label = driver.find<QLabel>(name);
        QVERIFY2(!(label->focusPolicy() & Qt::TabFocus), name);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY2(label->textInteractionFlags() & Qt::TextSelectableByMouse, name);
    }
    // Selecting is all a click does: no calculation, no message.
    QCOMPARE(driver.caption("Label4"), "2 hours.");
    QVERIFY(driver.messages.isEmpty());
}

void AccessibilityTest::menusOpenByAccessKeys() {
    TAVRIN_SKIP_WITHOUT_A_SEAT();
    MainWindowDriver driver;
    // Alt and a menu's access key open it; an entry's access key then chooses that entry.
    const auto choose = [&driver](Qt::Key menuKey, const char* menuName, Qt::Key entryKey) {
        QTest::keyClick(driver.window.get(), menuKey, Qt::AltModifier);
        auto* menu = driver.find<QMenu>(menuName);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, entryKey);
        QTRY_VERIFY(!menu->isVisible());
    };

    choose(Qt::Key_F, "menuFile", Qt::Key_R);
    QCOMPARE(driver.caption("themode"), "R/S Mode");
    choose(Qt::Key_F, "menuFile", Qt::Key_L);
    QCOMPARE(driver.caption("themode"), "FR/LG Mode");

    choose(Qt::Key_H, "menuHelp", Qt::Key_I);
    QVERIFY(tavrin::ui::instructionsWindow());
    tavrin::ui::instructionsWindow()->close();
    choose(Qt::Key_H, "menuHelp", Qt::Key_A);
    QVERIFY(tavrin::ui::aboutWindow());
    tavrin::ui::aboutWindow()->close();

    choose(Qt::Key_F, "menuFile", Qt::Key_X);
    QVERIFY(!driver.window->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
