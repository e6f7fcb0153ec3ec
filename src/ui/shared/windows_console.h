#pragma once

namespace tavrin::ui {

/**
 * Lets a Windows program, which has no console of its own, print to the console or pipe it was started from:
 * standard output and error that are already redirected stay as they are, and the others go to the parent's
 * console where it has one. Call before printing; once is enough. Does nothing off Windows.
 */
void windowsUseParentConsole();

}  // namespace tavrin::ui
