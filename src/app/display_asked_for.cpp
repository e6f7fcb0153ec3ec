#include "app/display_asked_for.h"

#include <QtGlobal>

#include "app/toolkit_arguments.h"

namespace tavrin::app {

std::optional<QByteArray> displayAskedFor(int argc, char** argv) {
    std::optional<QByteArray> display = toolkitOptionValue("display", argc, argv);
    if (display && display->isEmpty()) {
        return std::nullopt;
    }
    return display;
}

void useDisplayAskedFor(int argc, char** argv) {
    if (const std::optional<QByteArray> display = displayAskedFor(argc, argv)) {
        qputenv("DISPLAY", *display);
    }
}

}  // namespace tavrin::app
