#include "ui/main/client_area.h"

#include <QPainter>
#include <QWidget>

#include "ui/main/main_controls.h"
#include "ui/shared/look.h"

namespace tavrin::ui {

void paintDividingLines(QWidget* client) {
    QPainter painter(client);
    painter.setPen(QPen(kTextColour, kLinePixels, Qt::SolidLine, Qt::SquareCap));
    for (const TwipsLine& line : mainLines()) {
        painter.drawLine(twipsLine(line));
    }
}

}  // namespace tavrin::ui
