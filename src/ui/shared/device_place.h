#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

namespace tavrin::ui {

/**
 * How the toolkit turns a window's logical geometry on a screen into the window system's device pixels: from the
 * screen's origin, which both share, each coordinate and each length is multiplied by `ratio` and rounded on its
 * own. At 1.5, a window 457 wide at x = 225 covers device pixels 338 to 1023.
 */
struct DeviceScale {
    QPoint origin;
    qreal ratio = 1.0;

    /**
     * The device pixels that `logical`, which the toolkit rounded from device pixels of a screen with this
     * origin, surely covers: a logical 683 at 1.5 stands for 1024 or 1025 device pixels.
     *
     *     DeviceScale{{0, 0}, 1.5}.innerDeviceRect({0, 0, 683, 512}) == QRect(0, 0, 1024, 768)
     */
    [[nodiscard]] QRect innerDeviceRect(const QRect& logical) const;
};

/**
 * Where the top-left corner of the client area `client` (logical pixels) goes so that it and its `frame`
 * (device pixels) lie wholly inside `area` (device pixels): where it is when that fits, otherwise moved just
 * enough, or to the area's top-left corner when the framed window is larger than the area.
 *
 *     placeInside({432, 199, 457, 121}, {1, 20, 1, 1}, {0, 0, 1024, 768}, {{0, 0}, 1.5}) == QPoint(224, 199)
 */
QPoint placeInside(const QRect& client, const QMargins& frame, const QRect& area, const DeviceScale& scale);

}  // namespace tavrin::ui
