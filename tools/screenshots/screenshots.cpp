// Drives the main window offscreen, as the window tests do, and writes a PNG of each of its states into the folder
// given (default: here), in the language given by its code (default: English).
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "main_window_driver.h"
#include "ui/help/help_windows.h"
#include "ui/main/species_naming.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/message_box.h"
#include "ui/shared/program_application.h"
#include "ui/shared/translations.h"

namespace {

void save(QWidget* widget, const QDir& folder, const char* file) {
    const QString path = folder.filePath(QString::fromUtf8(file));
    if (!widget->grab().save(path)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    qInfo("%s", qPrintable(path));
}

// The message box is the real, modal one: it is photographed and closed from inside its own event loop.
void saveMessageBox(const MainWindowDriver& driver, const QDir& folder) {
    const tavrin::ui::MessageSink caught = tavrin::ui::setMessageSink({});
    driver.retype("Text1", "403");
    QTimer::singleShot(0, [&folder] {
        QWidget* box = QApplication::activeModalWidget();
        save(box, folder, "message-box.png");
        box->close();
    });
    driver.click("calhours");
    tavrin::ui::setMessageSink(caught);
}

void saveFileMenu(const MainWindowDriver& driver, const QDir& folder) {
    auto* menu = driver.find<QMenu>("menuFile");
    menu->popup(driver.window->mapToGlobal(QPoint(0, driver.window->menuBar()->height())));
    QTest::qWait(50);
    save(menu, folder, "file-menu.png");
    menu->close();
}

// The help windows are opened from the Help menu, as the user opens them.
void saveHelpWindows(const MainWindowDriver& driver, const QDir& folder) {
    driver.chooseMenuEntry("menuInstructions");
    QWidget* instructions = tavrin::ui::instructionsWindow();
    save(instructions, folder, "instructions-general.png");
    QTest::mouseClick(instructions->findChild<QWidget*>("Label5"), Qt::LeftButton);
    save(instructions, folder, "instructions-by-level.png");
    QTest::mouseClick(instructions->findChild<QWidget*>("Label7"), Qt::LeftButton);
    save(instructions, folder, "instructions-bug-reports.png");
    driver.chooseMenuEntry("menuAbout");
    save(tavrin::ui::aboutWindow(), folder, "about.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    tavrin::ui::ProgramApplication app(argc, argv);
    tavrin::ui::setUpApplication();  // as the program starts, so that -style and the desktop's theme reach it alike
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());
    tavrin::ui::installTranslations(argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("en"));

    const MainWindowDriver driver;
    QWidget* window = driver.window.get();
    const tavrin::ui::SpeciesNaming naming(tavrin::ui::interfaceLanguage());
    save(window, folder, "start.png");

    driver.retype("Text1", "0.1");
    driver.click("calhours");
    save(window, folder, "by-hours-result.png");
    saveMessageBox(driver, folder);

    driver.click("Option2");
    save(window, folder, "by-level-no-category.png");
    driver.retype("Text4", "50");
    driver.chooseEntry("List9", naming.name("Pikachu"));
    driver.click("cat3");
    save(window, folder, "by-level-result.png");

    driver.click("Option9");
    driver.chooseEntry("List13", naming.name("Eevee"));
    save(window, folder, "hatching-result.png");
    driver.chooseMenuEntry("menuRuby");
    save(window, folder, "hatching-after-version-switch.png");
    saveFileMenu(driver, folder);
    saveHelpWindows(driver, folder);
    return 0;
}
