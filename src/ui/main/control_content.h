#pragma once

#include <QFont>
#include <QString>

#include "ui/main/control_table.h"

namespace tavrin::ui {

/** The font of a control that looks as `look` says; a plain one takes the client area's default control font. */
QFont fontFor(ControlLook look);

/** The text that the control of `row` is built with: its phrase, with the start figure, or its category text. */
QString firstText(const ControlRow& row);

}  // namespace tavrin::ui
