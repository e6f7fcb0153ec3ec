#pragma once

#include <QtGui/qwindowdefs.h>
#include <QMargins>
#include <QRect>
#include <optional>

class QWindow;

namespace tavrin::ui {

// What the X server and its window manager tell in device pixels, which the toolkit's logical geometry can only
// round. Each is empty on other window systems, or when the server or the window manager does not tell it.

/** The root window: the whole X screen. */
std::optional<QRect> x11RootGeometry();

/** The current desktop's work area (`_NET_WORKAREA`), which the window manager keeps clear of panels. */
std::optional<QRect> x11WorkArea();

/** The frame the window manager puts around `window` (`_NET_FRAME_EXTENTS`). */
std::optional<QMargins> x11FrameExtents(const QWindow* window);

/**
 * What the X server shows of `window`, border included: its ancestor below the root, which is the window manager's
 * frame, or the window itself where none runs.
 */
std::optional<QRect> x11ShownFrame(WId window);

}  // namespace tavrin::ui
