#pragma once

#include "ui/shared/twips.h"

class QWidget;

namespace tavrin::ui {

/** Adds to `window` a white line 1 pixel wide named `name`, from one end to the other (both drawn). */
QWidget* addWhiteLine(QWidget* window, const char* name, TwipsLine line);

}  // namespace tavrin::ui
