#include "app/x11_visual.h"

#include <QByteArray>
#include <climits>

#include "app/toolkit_arguments.h"

namespace tavrin::app {

std::optional<unsigned> visualAskedFor(int argc, char** argv) {
    const std::optional<QByteArray> asked = toolkitOptionValue("visual", argc, argv);
    if (!asked) {
        return std::nullopt;
    }
    bool ok = false;
    const unsigned id = asked->toUInt(&ok, 0);
    // The toolkit takes UINT_MAX, like text that is no number, for "no visual asked for".
    if (!ok || id == UINT_MAX) {
        return std::nullopt;
    }
    return id;
}

}  // namespace tavrin::app
