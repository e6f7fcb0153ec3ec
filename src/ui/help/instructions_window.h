#pragma once

class QWidget;

namespace tavrin::ui {

/**
 * The help window, built parentless in its initial layout, with the "General" text showing: six topic labels on the
 * left, the text of one topic at a time on the right, which a click on a topic shows. A plain widget: nothing of it
 * needs a class of its own.
 */
QWidget* makeInstructionsWindow();

}  // namespace tavrin::ui
