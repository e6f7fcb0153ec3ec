// Drives the main window offscreen and writes a PNG of each of its states into the folder given (default: here).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ui/help/help_windows.h"
#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"

namespace {

template <class Widget>
Widget* find(QWidget* window, const char* name) {
    auto* found = window->findChild<Widget*>(QString::fromUtf8(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

void save(QWidget* widget, const QDir& folder, const char* file) {
    const QString path = folder.filePath(QString::fromUtf8(file));
    if (!widget->grab().save(path)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    qInfo("%s", qPrintable(path));
}

void click(QWidget* window, const char* name) {
    QTest::mouseClick(find<QWidget>(window, name), Qt::LeftButton);
}

void retype(QWidget* window, const char* name, const char* text) {
    auto* box = find<QLineEdit>(window, name);
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

void chooseEntry(QWidget* window, const char* listName, const char* entry) {
    auto* list = find<QListWidget>(window, listName);
    const QList<QListWidgetItem*> items = list->findItems(QString::fromUtf8(entry), Qt::MatchExactly);
    list->scrollToItem(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
}

// The message box is the real, modal one: it is photographed and closed from inside its own event loop.
void saveMessageBox(QWidget* window, const QDir& folder) {
    retype(window, "Text1", "403");
    QTimer::singleShot(0, [&folder] {
        QWidget* box = QApplication::activeModalWidget();
        save(box, folder, "message-box.png");
        box->close();
    });
    click(window, "calhours");
}

void saveFileMenu(tavrin::ui::MainWindow& window, const QDir& folder) {
    auto* menu = find<QMenu>(&window, "menuFile");
    menu->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
    QTest::qWait(50);
    save(menu, folder, "file-menu.png");
    menu->close();
}

// The help windows are opened from the Help menu, as the user opens them.
void saveHelpWindows(tavrin::ui::MainWindow& window, const QDir& folder) {
    find<QAction>(&window, "menuInstructions")->trigger();
    QWidget* instructions = tavrin::ui::instructionsWindow();
    save(instructions, folder, "instructions-general.png");
    click(instructions, "Label5");
    save(instructions, folder, "instructions-by-level.png");
    click(instructions, "Label7");
    save(instructions, folder, "instructions-bug-reports.png");
    find<QAction>(&window, "menuAbout")->trigger();
    save(tavrin::ui::aboutWindow(), folder, "about.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tavrin::ui::setUpApplication();  // as the program starts, so that -style and the desktop's theme reach it alike
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());

    tavrin::ui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qFatal("the window did not show");
    }
    save(&window, folder, "start.png");

    retype(&window, "Text1", "0.1");
    click(&window, "calhours");
    save(&window, folder, "by-hours-result.png");
    saveMessageBox(&window, folder);

    click(&window, "Option2");
    save(&window, folder, "by-level-no-category.png");
    retype(&window, "Text4", "50");
    chooseEntry(&window, "List9", "Pikachu");
    click(&window, "cat3");
    save(&window, folder, "by-level-result.png");

    click(&window, "Option9");
    chooseEntry(&window, "List13", "Eevee");
    save(&window, folder, "hatching-result.png");
    window.findChild<QAction*>(QStringLiteral("menuRuby"))->trigger();
    save(&window, folder, "hatching-after-version-switch.png");
    saveFileMenu(window, folder);
    saveHelpWindows(window, folder);
    return 0;
}
