#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Lets each one-line label in `area` whose text is wider than the label keep its place and width, clipped, and
 * show its whole text as its tooltip; a text that fits shows none, and a label that wraps its text or has a
 * tooltip of its own is left to it. Decided when the tooltip is asked for, so it follows every later change of a
 * text. The area hears the request that such a label passes on, so its labels' own events pass no filter.
 */
void showWholeTextsWhenClipped(QWidget* area);

}  // namespace tavrin::ui
