#pragma once

namespace tavrin::app {

/**
 * Puts the X display that -display asks for into DISPLAY for this process, so that every part of the program opens
 * the display the toolkit opens: GTK's platform theme reads DISPLAY alone, and would otherwise open another display
 * or, with none set, end the program. Call it before the QApplication exists, which takes -display out of argv.
 */
void useDisplayAskedFor(int argc, char** argv);

}  // namespace tavrin::app
