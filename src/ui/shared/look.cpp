#include "ui/shared/look.h"

#include <QPalette>
#include <QWidget>

namespace tavrin::ui {

void applyWindowLook(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    palette.setColor(QPalette::WindowText, kTextColour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(defaultControlFont());
}

void applyLabelLook(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    palette.setColor(QPalette::WindowText, kTextColour);
    palette.setColor(QPalette::Text, kTextColour);
    palette.setColor(QPalette::ButtonText, kTextColour);
    widget->setPalette(palette);
}

QFont defaultControlFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.0);
    return font;
}

QFont arialFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace tavrin::ui
