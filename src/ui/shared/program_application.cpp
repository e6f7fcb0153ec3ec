#include "ui/shared/program_application.h"

#include <QEvent>

#include "ui/shared/look.h"

namespace tavrin::ui {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Only the application object receives this event; putting the colours back sends it again, and then they match.
bool ProgramApplication::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange && QApplication::palette() != designedPalette()) {
        QApplication::setPalette(designedPalette());
    }
    return QApplication::event(event);
}

}  // namespace tavrin::ui
