/*
 * Draws the dividing lines at each paint from the same table that the compile-time layout checks
 * read.
 */
#include "ui/main/client_area.h"

#include <QPainter>

#include "ui/main/main_controls.h"
#include "ui/shared/look.h"

namespace tavrin::ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    applyWindowLook(this);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Square caps carry each line past its end points, so lines meeting at a corner leave no
    // notch.
    painter.setPen(QPen(kTextColour, kLinePixels, Qt::SolidLine, Qt::SquareCap));
    for (const TwipsLine& line : mainLines()) {
        painter.drawLine(twipsLine(line));
    }
}

}  // namespace tavrin::ui
