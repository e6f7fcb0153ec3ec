#include "app/display_asked_for.h"

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "app/toolkit_arguments.h"

namespace tavrin::app {

void useDisplayAskedFor(int argc, char** argv) {
    // An empty -display leaves the toolkit on DISPLAY too.
    if (const std::optional<QByteArray> display = toolkitOptionValue("display", argc, argv);
        display && !display->isEmpty()) {
        qputenv("DISPLAY", *display);
    }
}

}  // namespace tavrin::app
