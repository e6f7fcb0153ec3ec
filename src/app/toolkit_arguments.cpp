#include "app/toolkit_arguments.h"

namespace tavrin::app {

std::optional<QByteArray> toolkitOptionValue(const char* name, int argc, char** argv) {
    const QByteArray option = QByteArray("-") + name;
    std::optional<QByteArray> value;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--")) {
            argument.remove(0, 1);
        }
        if (argument == option) {
            value = QByteArray(argv[++i]);
        }
    }
    return value;
}

}  // namespace tavrin::app
