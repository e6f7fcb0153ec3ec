// Tavrin's window reads its controls, the core (tavrin/core.h) computes a CalcOutcome from their texts and the
// game version, and the window applies it: text updates in order, then at most one message.
#include <QApplication>

#include "app/command_line.h"
#include "app/no_display.h"
#include "app/scale_factors.h"
#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = tavrin::app::answerCommandLine(argc, argv)) {
        return *status;
    }
    tavrin::app::dropUnusableScaleFactors();
    const std::unique_ptr<QApplication> app = tavrin::app::openApplication(argc, argv);
    tavrin::ui::setUpApplication();
    tavrin::ui::MainWindow window;
    window.show();
    return app->exec();
}
