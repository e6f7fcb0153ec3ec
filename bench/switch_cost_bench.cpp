// Switch harness for callgrind: builds and shows the main window as the program starts, then counts the
// instructions of one switch from by hours to by level, its repaint included, and nothing else. `first` counts the
// first switch, which builds the by-level panel; `later` the switch once that panel has been shown and left.
// scripts/bench.sh runs it under `valgrind --tool=callgrind --collect-atstart=no`; with `grab DIR` it writes the first
// screen and the by-level panel to DIR/start.png and DIR/by-level.png, to be held to the bare program's.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "switch_harness.h"
#include "ui/main/main_window.h"
#include "ui/shared/application_setup.h"
#include "ui/shared/program_application.h"
#include "ui/shared/translations.h"

namespace {

QAbstractButton* option(const QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        qFatal("no option %s", name);
    }
    return button;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool grab = argc == 3 && std::strcmp(argv[1], "grab") == 0;
    if (!grab && (argc != 2 || (std::strcmp(argv[1], "first") != 0 && std::strcmp(argv[1], "later") != 0))) {
        std::fprintf(stderr, "usage: %s first | later | grab DIR\n", argv[0]);
        return 2;
    }
    const bool later = std::strcmp(argv[1], "later") == 0;
    tavrin::ui::ProgramApplication app(argc, argv);
    tavrin::ui::setUpApplication();
    tavrin::ui::installTranslations(QStringLiteral("en"));
    tavrin::ui::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }
    QAbstractButton* byHours = option(window, "Option1");
    QAbstractButton* byLevel = option(window, "Option2");
    QCoreApplication::processEvents();
    if (grab) {
        grabStartAndByLevel(window.centralWidget(), byLevel, argv[2]);
        return 0;
    }
    return countOneSwitch(byHours, byLevel, later);
}
