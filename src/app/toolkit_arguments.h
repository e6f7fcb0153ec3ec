#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace tavrin::app {

/**
 * The value of the last `-name value` in argv, read as the toolkit reads its own options, also with two dashes;
 * nothing when it is not there. Read before the QApplication, which takes its options out of argv.
 *
 *     tavrin -visual 33 --visual 0x21    toolkitOptionValue("visual", ...) is "0x21"
 */
std::optional<QByteArray> toolkitOptionValue(const char* name, int argc, char** argv);

/**
 * The platform plugins asked for by -platform, else `fromEnvironment` (QT_QPA_PLATFORM's value), without their
 * options: "wayland;xcb" and "xcb:nograb" give their names; none when neither asks.
 */
QStringList platformsAskedFor(int argc, char** argv, const QByteArray& fromEnvironment);

}  // namespace tavrin::app
