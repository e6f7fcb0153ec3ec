#include "app/start.h"

#include "app/command_line.h"
#include "app/no_display.h"
#include "app/scale_factors.h"
#include "app/start_language.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/translations.h"

namespace tavrin::app {

StartPlan planStart(int argc, char** argv) {
    const CommandLine commandLine(argc, argv);
    StartPlan plan{std::nullopt, startLanguage(commandLine.languageAsked())};
    ui::loadTranslation(plan.language);  // for the answer and the start's lines, before any application
    if (commandLine.answers()) {
        plan.answered = commandLine.answer();
    }
    return plan;
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& language) {
    dropUnusableScaleFactors();
    std::unique_ptr<QApplication> application = openApplication(argc, argv);
    ui::setUpApplication();
    ui::installTranslations(language);
    return application;
}

}  // namespace tavrin::app
