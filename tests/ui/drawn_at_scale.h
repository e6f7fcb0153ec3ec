#pragma once

// A widget as it draws itself on a screen of some scale, for tests that compare two ways of drawing it.
#include <QImage>
#include <QWidget>
#include <QtMath>

inline QImage drawnAtScale(QWidget* widget, qreal scale) {
    QImage image(qCeil(widget->width() * scale), qCeil(widget->height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

// The scales users run at, and the quarter steps between, where a fractional offset rounds differently.
constexpr qreal kDrawnScales[] = {1, 1.25, 1.5, 1.75, 2, 3};
