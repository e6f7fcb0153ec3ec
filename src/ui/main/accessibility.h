#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * Gives the main window's controls in `client` what a screen reader needs beyond their captions: the input
 * labels become the buddies of their text boxes, each list takes its header as its name, descriptions say what
 * a Calculate button works out and what a result's figure is, and the result labels can be selected and copied.
 * Controls that show a text keep it as their name, so a screen reader reads what a sighted user sees. Covers the
 * controls built so far; run again once more are built.
 */
void describeControls(QWidget* client);

}  // namespace tavrin::ui
