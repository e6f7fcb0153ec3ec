// Tavrin's window reads its controls, the core (tavrin/core.h) computes a CalcOutcome from their texts and the
// game version, and the window applies it: text updates in order, then at most one message.
#include <QApplication>

#include "app/command_line.h"
#include "app/no_display.h"
#include "app/scale_factors.h"
#include "app/start_texts.h"
#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/translations.h"

int main(int argc, char* argv[]) {
    QString language;  // the desktop's unless --language asks for one
    if (const std::optional<int> status = tavrin::app::answerCommandLine(argc, argv, language)) {
        return *status;
    }
    if (language.isEmpty()) {
        language = tavrin::ui::desktopInterfaceLanguage();
    }
    tavrin::app::setStartLanguage(language);
    tavrin::app::dropUnusableScaleFactors();
    const std::unique_ptr<QApplication> app = tavrin::app::openApplication(argc, argv);
    tavrin::ui::setUpApplication();
    tavrin::ui::installTranslations(language);
    tavrin::ui::MainWindow window;
    window.show();
    return app->exec();
}
