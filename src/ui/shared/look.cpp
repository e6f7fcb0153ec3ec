#include "ui/shared/look.h"

#include <QApplication>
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
    // Text stays the toolkit's: it draws the dot of a checked option button, white on white otherwise.
    palette.setColor(QPalette::ButtonText, kTextColour);
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);  // buttons would fill with the Button colour
}

void keepToolkitLook(QWidget* control) {
    const QPalette toolkit = QApplication::palette(control);
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText}) {
            palette.setBrush(group, role, toolkit.brush(group, role));
        }
    }
    control->setPalette(palette);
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
