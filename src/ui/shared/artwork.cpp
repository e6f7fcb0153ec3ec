#include "ui/shared/artwork.h"

#include <QString>

#include "ui/shared/bitmap_icon_engine.h"

namespace tavrin::ui {

QPixmap logoPixmap(qreal devicePixelRatio) {
    // Above 1 the 150-pixel bitmap is sharper than scaling up the 75-pixel one, even at ratios such as 1.5.
    const bool large = devicePixelRatio > 1.0;
    QPixmap pixmap(large ? QStringLiteral(":/tavrin/art/logo@2x.png") : QStringLiteral(":/tavrin/art/logo.png"));
    pixmap.setDevicePixelRatio(large ? 2.0 : 1.0);
    return pixmap;
}

QIcon appIcon() {
    // One engine for every window and the application, so that its bitmaps are decoded once.
    static const QIcon kIcon(new BitmapIconEngine(QStringLiteral(":/tavrin/art/icon-%1.png"), {32, 64, 128}));
    return kIcon;
}

}  // namespace tavrin::ui
