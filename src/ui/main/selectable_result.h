#pragma once

class QLabel;

namespace tavrin::ui {

/**
 * Lets the user select `result`'s text with the mouse and copy it: a click gives the label focus, Tab passes it
 * by. The label becomes selectable at its first press, or focus: a selectable label, or one that can take focus,
 * keeps a text document of its own that lays out and draws each text it shows; until then it draws as a plain one.
 */
void selectOnFirstPress(QLabel* result);

}  // namespace tavrin::ui
