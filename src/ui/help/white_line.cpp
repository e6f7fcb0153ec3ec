/*
 * Draws a line as a thin child widget filled with kTextColour, which `window` owns and deletes.
 */
#include "ui/help/white_line.h"

#include <QPalette>
#include <QWidget>

#include "ui/shared/look.h"

namespace tavrin::ui {

QWidget* addWhiteLine(QWidget* window, const char* name, TwipsLine line) {
    auto* piece = new QWidget(window);
    piece->setObjectName(QString::fromLatin1(name));
    const QLine ends = twipsLine(line);
    // Both end points count as inside: (0, 5) to (9, 5) gives 10 by 1 pixels.
    piece->setGeometry(QRect(ends.p1(), ends.p2()).normalized());
    QPalette palette = piece->palette();
    palette.setColor(QPalette::Window, kTextColour);
    piece->setPalette(palette);
    piece->setAutoFillBackground(true);
    return piece;
}

}  // namespace tavrin::ui
