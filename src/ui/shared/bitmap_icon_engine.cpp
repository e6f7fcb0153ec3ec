#include "ui/shared/bitmap_icon_engine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace tavrin::ui {

BitmapIconEngine::BitmapIconEngine(QString pattern, QList<int> sides)
    : m_pattern(std::move(pattern)), m_sides(std::move(sides)) {}

// As QIcon's own engine draws: a pixmap for the device's pixel ratio, stretched over `rect`.
void BitmapIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

// The smallest bitmap that covers `size`, else the largest, shrunk to fit: what the files' QIcon answers.
QSize BitmapIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const qint64 wanted = qint64(size.width()) * size.height();
    int chosen = 0;
    for (const int side : m_sides) {
        const qint64 area = qint64(side) * side;
        const qint64 chosenArea = qint64(chosen) * chosen;
        const bool bothCover = std::min(area, chosenArea) >= wanted;
        if (chosen == 0 || (bothCover ? area < chosenArea : area > chosenArea)) {
            chosen = side;
        }
    }
    QSize actual(chosen, chosen);
    if (actual.width() > size.width() || actual.height() > size.height()) {
        actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
}

QPixmap BitmapIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return bitmaps().pixmap(size, 1.0, mode, state);
}

// The bitmaps all have a pixel ratio of 1, so the scale picks no other file.
QPixmap BitmapIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) {
    return pixmap(size, mode, state);
}

QList<QSize> BitmapIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off) {  // the files are added for these alone
        for (const int side : m_sides) {
            sizes.append(QSize(side, side));
        }
    }
    return sizes;
}

QIconEngine* BitmapIconEngine::clone() const {
    return new BitmapIconEngine(*this);
}

QString BitmapIconEngine::key() const {
    return QStringLiteral("tavrin::ui::BitmapIconEngine");
}

bool BitmapIconEngine::isNull() {
    return m_sides.isEmpty();
}

const QIcon& BitmapIconEngine::bitmaps() {
    if (m_bitmaps.isNull()) {
        for (const int side : m_sides) {
            m_bitmaps.addFile(m_pattern.arg(side), QSize(side, side));
        }
    }
    return m_bitmaps;
}

}  // namespace tavrin::ui
