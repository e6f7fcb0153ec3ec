#pragma once

namespace tavrin::ui {

/**
 * Tells the desktop which installed entry the program's windows belong to, so that task bars and docks show
 * Tavrin's name and icon for them. Call once, after the QApplication is made and before any window shows.
 */
void applyDesktopIdentity();

}  // namespace tavrin::ui
