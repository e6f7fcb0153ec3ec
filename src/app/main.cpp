// Tavrin's start: the command line is read once and the language chosen from --language or the desktop, before any
// application exists, so that --help, --version and a refused command line answer without a display; otherwise
// the application opens (or the start ends in one line where no window can show) and the main window runs.
#include "app/start.h"
#include "ui/main/main_window.h"

int main(int argc, char* argv[]) {
    const tavrin::app::StartPlan plan = tavrin::app::planStart(argc, argv);
    if (plan.answered) {
        return *plan.answered;
    }
    const std::unique_ptr<QApplication> app = tavrin::app::startApplication(argc, argv, plan.language);
    tavrin::ui::MainWindow window;
    window.show();
    return app->exec();
}
