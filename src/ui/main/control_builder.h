#pragma once

#include "ui/main/control_table.h"

class QWidget;

namespace tavrin::ui {

/**
 * Makes the control of `row` inside `holder` (the client area or the row's frame), named, placed and styled as
 * the row says. Its class follows the row's kind: QGroupBox, QRadioButton, QLabel, QLineEdit, QPushButton,
 * ChoiceList, ClickableLabel, or for the logo a plain QWidget that the window paints.
 */
QWidget* buildControl(const ControlRow& row, QWidget* holder);

}  // namespace tavrin::ui
