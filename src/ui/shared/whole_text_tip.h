#pragma once

class QLabel;

namespace tavrin::ui {

/**
 * Lets a one-line `label` whose text is wider than the label keep its place and width, clipped, and show its
 * whole text as its tooltip; a text that fits shows none. Decided when the tooltip is asked for, so it follows
 * every later change of the text.
 */
void showWholeTextWhenClipped(QLabel* label);

}  // namespace tavrin::ui
