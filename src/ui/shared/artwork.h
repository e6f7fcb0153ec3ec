#pragma once

#include <QIcon>
#include <QPixmap>

namespace tavrin::ui {

/** The logo's size in logical pixels at every device pixel ratio. */
inline constexpr int kLogoSize = 75;

/**
 * The 75 x 75 logo, drawn from the sharpest bitmap for `devicePixelRatio` (logo@2x.png at 2).
 *
 *     label->setPixmap(logoPixmap(label->devicePixelRatioF()));
 */
QPixmap logoPixmap(qreal devicePixelRatio);

/** The window icon, with its 32, 64 and 128 pixel bitmaps: the same icon at every call. */
QIcon appIcon();

}  // namespace tavrin::ui
