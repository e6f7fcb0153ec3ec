#include "ui/shared/document_line.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QtMath>

namespace tavrin::ui {
namespace {

// The room a label lays its text out in.
QRect textRoom(const QLabel* label) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

// The text laid out on one line as the document lays out its one block: a text wider than the room starts at the
// room's left, as the document widens its line to the text (in its 1/64 px).
void layOutLine(QTextLayout& layout, int room) {
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room);
    if (qRound(line.naturalTextWidth() * 64) > room * 64) {
        line.setLineWidth(line.naturalTextWidth());
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

// The height the document gives its block: the line with its leading, rounded up to a whole pixel.
qreal documentHeight(const QTextLine& line) {
    return qMax(qreal(qCeil(line.ascent() + line.descent() + line.leading())), line.height());
}

// Where the document's top left lands: placed as the label's alignment asks, then floored to a whole pixel.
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

}  // namespace

void DocumentLine::draw(const QLabel* label, QPainter& painter) {
    const int room = textRoom(label).width();
    if (label->text() != m_text || label->font() != m_font || label->alignment() != m_alignment || room != m_room) {
        m_text = label->text();
        m_font = label->font();
        m_alignment = label->alignment();
        m_room = room;
        QTextOption option(m_alignment);
        option.setWrapMode(QTextOption::ManualWrap);
        m_layout.setText(m_text);
        m_layout.setFont(m_font);
        m_layout.setTextOption(option);
        layOutLine(m_layout, room);
    }

    // The document's text colour: the label's foreground while it is enabled.
    QStyleOption look;
    look.initFrom(label);
    const QPalette::ColorRole role = label->isEnabled() ? label->foregroundRole() : QPalette::Text;
    const QPoint origin = documentOrigin(label, documentHeight(m_layout.lineAt(0)));
    painter.save();
    painter.setClipRect(QRect(origin, textRoom(label).size()), Qt::IntersectClip);
    painter.setPen(look.palette.color(role));
    m_layout.draw(&painter, origin);
    painter.restore();
}

}  // namespace tavrin::ui
