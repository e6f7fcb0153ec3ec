#pragma once

#include <QByteArray>
#include <optional>

namespace tavrin::app {

/**
 * The X display that -display asks for, to put into DISPLAY; none where -display is not given or is empty, which
 * leaves the toolkit on DISPLAY too. Read it before the QApplication exists, which takes -display out of argv.
 *
 *     -display :1 -display :2    ":2"
 *     -display ""                none
 */
std::optional<QByteArray> displayAskedFor(int argc, char** argv);

/**
 * Puts the X display that -display asks for into DISPLAY for this process, so that every part of the program opens
 * the display the toolkit opens: GTK's platform theme reads DISPLAY alone, and would otherwise open another display
 * or, with none set, end the program. Call it before the QApplication exists.
 */
void useDisplayAskedFor(int argc, char** argv);

}  // namespace tavrin::app
