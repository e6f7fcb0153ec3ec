// The Windows room off Windows: the toolkit talks to the window system itself.
#include "ui/shared/windows_console.h"
#include "ui/shared/windows_languages.h"
#include "ui/shared/windows_task_bar.h"

namespace tavrin::ui {

void windowsPutInTaskBar(QWidget* /*window*/) {}

bool windowsInTaskBar(const QWidget* /*window*/) {
    return false;
}

void windowsUseParentConsole() {}

std::optional<QStringList> windowsDisplayLanguages() {
    return std::nullopt;
}

}  // namespace tavrin::ui
