#pragma once

#include "ui/main/control_table.h"

class QLabel;
class QWidget;

namespace tavrin::ui {

/**
 * Gives the `control` of `row` what a screen reader needs beyond its caption: the row's description, or its name
 * where it shows no text, and for a result label a text the user can select and copy. A control that shows a text
 * keeps it as its name, so a screen reader reads what a sighted user sees.
 */
void describeControl(const ControlRow& row, QWidget* control);

/** Makes `label` speak for `control`, a text box or list: its buddy, and a list's name, which it reads no buddy for. */
void pairWithLabel(QWidget* control, QLabel* label);

}  // namespace tavrin::ui
