#pragma once

#include <span>

#include "ui/main/main_layout.h"

class QWidget;

namespace tavrin::ui {

/** Creates one widget per row inside `client`, named, placed and styled as the row says. */
void buildControls(QWidget* client, std::span<const ControlRow> rows);

}  // namespace tavrin::ui
