// Start-up harness: builds the main window in the desktop's language, or with --language CODE in that one (or, with
// --empty, a bare QMainWindow of the same size with two menus), shows it and quits at its first paint, then prints
// its peak resident memory. scripts/bench.sh times whole runs.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <cstdlib>
#include <memory>

#include "first_paint.h"
#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/program_application.h"
#include "ui/shared/translations.h"

namespace {

// The main window's client area in logical pixels, below its menu bar.
constexpr int kClientWidth = 578;
constexpr int kClientHeight = 282;

// As the program starts.
std::unique_ptr<QMainWindow> mainWindow(const QString& language) {
    tavrin::ui::setUpApplication();
    tavrin::ui::installTranslations(language.isEmpty() ? tavrin::ui::desktopInterfaceLanguage() : language);
    return std::make_unique<tavrin::ui::MainWindow>();
}

// The code after --language, or an empty text.
QString languageAsked(const QStringList& arguments) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--language"));
    return option >= 0 && option + 1 < arguments.size() ? arguments.at(option + 1) : QString();
}

std::unique_ptr<QMainWindow> emptyWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu("&File");
    window->menuBar()->addMenu("&Help");
    window->setCentralWidget(new QWidget);
    window->centralWidget()->setFixedSize(kClientWidth, kClientHeight);
    return window;
}

}  // namespace

int main(int argc, char* argv[]) {
    tavrin::ui::ProgramApplication app(argc, argv);
    const bool empty = app.arguments().contains("--empty");
    std::unique_ptr<QMainWindow> window = empty ? emptyWindow() : mainWindow(languageAsked(app.arguments()));
    QuitAtFirstPaint quitAtFirstPaint;
    window->installEventFilter(&quitAtFirstPaint);
    window->show();
    const int status = QApplication::exec();
    printPeakResidentMemory();
    std::_Exit(status);  // what follows the first paint, the teardown, is no part of the start-up
}
