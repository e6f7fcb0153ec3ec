#pragma once

#include <QLine>
#include <QRect>

namespace tavrin::ui {

// Layouts are given in twips; Qt's high-DPI scaling takes logical pixels on from here.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

/** A control's place: `twipsRect({240, 1560, 1695, 285})` is QRect(16, 104, 113, 19). */
struct TwipsRect {
    int left, top, width, height;
};

inline QRect twipsRect(TwipsRect r) {
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

/** A line from (x1, y1) to (x2, y2), in twips. */
struct TwipsLine {
    int x1, y1, x2, y2;
};

inline QLine twipsLine(TwipsLine l) {
    return {twipsToPixels(l.x1), twipsToPixels(l.y1), twipsToPixels(l.x2), twipsToPixels(l.y2)};
}

}  // namespace tavrin::ui
