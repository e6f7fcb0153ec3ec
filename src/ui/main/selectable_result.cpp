#include "ui/main/selectable_result.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>
#include <QtMath>

namespace tavrin::ui {
namespace {

// The room a label lays its text out in.
QRect textRoom(const QLabel* label) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The height a text document gives a block of `line`: the line with its leading, rounded up to a whole pixel.
qreal documentHeight(const QTextLine& line) {
    return qMax(qreal(qCeil(line.ascent() + line.descent() + line.leading())), line.height());
}

// Where the document's top left lands: centred as the label's alignment asks, then floored to a whole pixel.
QPoint documentOrigin(const QLabel* label, qreal height) {
    const QRect room = textRoom(label);
    qreal top = 0;
    if (label->alignment() & Qt::AlignVCenter) {
        top = qMax((room.height() - height) / 2, qreal(0));
    } else if (label->alignment() & Qt::AlignBottom) {
        top = qMax(room.height() - height, qreal(0));
    }
    return QRectF(room.x(), room.y() + top, room.width(), room.height()).toAlignedRect().topLeft();
}

// Draws `label`'s one-line text where and as the text document of a selectable label draws it: a plain label
// would place it at fractional offsets that the document rounds to whole pixels, which shows at 1.5 and 2 times
// the scale. So a label looks the same before and after it becomes selectable.
void drawAsSelectable(QLabel* label) {
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::ManualWrap);
    QTextLayout layout(label->text(), label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    const int room = textRoom(label).width();
    line.setLineWidth(room);
    // A text wider than the room starts at its left, as the document widens its line to the text, in 1/64 px.
    if (qRound(line.naturalTextWidth() * 64) > room * 64) {
        line.setLineWidth(line.naturalTextWidth());
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    QStyleOption look;
    look.initFrom(label);
    const QPalette::ColorRole role = label->isEnabled() ? label->foregroundRole() : QPalette::Text;
    QPainter painter(label);
    const QPoint origin = documentOrigin(label, documentHeight(line));
    painter.setClipRect(QRect(origin, textRoom(label).size()));
    painter.setPen(look.palette.color(role));
    layout.draw(&painter, origin);
}

// Seen before the label itself sees the event: paints it until it is selectable, and makes it selectable at its
// first press, so that the selection begins at that very press, or focus.
class SelectOnFirstPress : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* label = static_cast<QLabel*>(watched);
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint) {
            drawAsSelectable(label);
            return true;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn) {
            return false;
        }
        label->removeEventFilter(this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // which takes focus by click from now on
        if (type != QEvent::FocusIn) {
            label->setFocus(Qt::MouseFocusReason);  // as this click would have given it, had it been selectable
        }
        return false;
    }
};

}  // namespace

void selectOnFirstPress(QLabel* result) {
    static SelectOnFirstPress* const kFilter = new SelectOnFirstPress;  // shared by every result, for good
    result->installEventFilter(kFilter);
}

}  // namespace tavrin::ui
