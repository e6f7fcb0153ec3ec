#include "app/toolkit_arguments.h"

#include <QString>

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

QStringList platformsAskedFor(int argc, char** argv, const QByteArray& fromEnvironment) {
    const QByteArray asked = toolkitOptionValue("platform", argc, argv).value_or(fromEnvironment);
    QStringList names;
    for (const QString& platform : QString::fromLocal8Bit(asked).split(u';', Qt::SkipEmptyParts)) {
        names.append(platform.section(u':', 0, 0));
    }
    return names;
}

}  // namespace tavrin::app
