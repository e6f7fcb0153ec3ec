#include "ui/shared/device_place.h"

#include <QtMath>
#include <algorithm>

namespace tavrin::ui {
namespace {

// One axis of a placement: the client's logical start and length, the frame's device pixels before and after
// it, and the area's device pixels [low, high).
struct Span {
    int start, length, before, after, low, high;
};

class Axis {
  public:
    Axis(int origin, qreal ratio) : m_origin(origin), m_ratio(ratio) {}

    [[nodiscard]] int device(int logical) const { return m_origin + qRound((logical - m_origin) * m_ratio); }
    [[nodiscard]] int deviceLength(int logical) const { return qRound(logical * m_ratio); }

    // The first logical coordinate whose device coordinate is at least `wanted`.
    [[nodiscard]] int firstReaching(int wanted) const {
        int logical = m_origin + qFloor((wanted - m_origin) / m_ratio);
        while (device(logical) < wanted) {
            ++logical;
        }
        while (device(logical - 1) >= wanted) {
            --logical;
        }
        return logical;
    }

    // The last logical coordinate whose device coordinate is at most `wanted`.
    [[nodiscard]] int lastWithin(int wanted) const { return firstReaching(wanted + 1) - 1; }

    [[nodiscard]] bool fits(const Span& span) const {
        return span.before + deviceLength(span.length) + span.after <= span.high - span.low;
    }

    // Where the frame meets the area's start.
    [[nodiscard]] int first(const Span& span) const { return firstReaching(span.low + span.before); }

    [[nodiscard]] int place(const Span& span) const {
        if (device(span.start) - span.before < span.low) {
            return first(span);
        }
        // Where no logical place fits to the pixel, the frame meets the area's start, as a larger one's does.
        return std::max(first(span),
                        std::min(span.start, lastWithin(span.high - span.after - deviceLength(span.length))));
    }

    // Rounded from device pixels, a logical `start` stands for a device start in [(start - 0.5), (start + 0.5))
    // times the ratio, no lower than the origin; a length likewise.
    [[nodiscard]] int innerStart(int start) const { return m_origin + qCeil((start - m_origin + 0.5) * m_ratio) - 1; }
    [[nodiscard]] int innerEnd(int start, int length) const {
        const int lowestStart = m_origin + std::max(0, qCeil((start - m_origin - 0.5) * m_ratio));
        return lowestStart + qCeil((length - 0.5) * m_ratio);
    }

  private:
    int m_origin;
    qreal m_ratio;
};

}  // namespace

QRect DeviceScale::innerDeviceRect(const QRect& logical) const {
    const Axis x(origin.x(), ratio);
    const Axis y(origin.y(), ratio);
    const QPoint topLeft(x.innerStart(logical.x()), y.innerStart(logical.y()));
    const QPoint end(x.innerEnd(logical.x(), logical.width()), y.innerEnd(logical.y(), logical.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPoint placeInside(const QRect& client, const QMargins& frame, const QRect& area, const DeviceScale& scale) {
    const Axis x(scale.origin.x(), scale.ratio);
    const Axis y(scale.origin.y(), scale.ratio);
    const Span across{client.x(), client.width(), frame.left(), frame.right(), area.left(), area.right() + 1};
    const Span down{client.y(), client.height(), frame.top(), frame.bottom(), area.top(), area.bottom() + 1};
    if (!x.fits(across) || !y.fits(down)) {
        return {x.first(across), y.first(down)};
    }
    return {x.place(across), y.place(down)};
}

}  // namespace tavrin::ui
