#pragma once

class QLabel;

namespace tavrin::ui {

/**
 * Lets the user select `result`'s text with the mouse and copy it: a click gives the label focus, Tab passes it
 * by. The label becomes selectable at its first press, or focus: a selectable label keeps a text document of its
 * own that lays out and draws each text it shows. Until then the label is drawn as that document would draw it, for
 * one line of text, so that becoming selectable moves no pixel.
 */
void selectOnFirstPress(QLabel* result);

}  // namespace tavrin::ui
