#pragma once

#include <QByteArray>
#include <optional>

namespace tavrin::app {

/**
 * The value of the last `-name value` in argv, read as the toolkit reads its own options, also with two dashes;
 * nothing when it is not there. Read before the QApplication, which takes its options out of argv.
 *
 *     tavrin -visual 33 --visual 0x21    toolkitOptionValue("visual", ...) is "0x21"
 */
std::optional<QByteArray> toolkitOptionValue(const char* name, int argc, char** argv);

}  // namespace tavrin::app
