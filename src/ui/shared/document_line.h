#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QLabel;
class QPainter;

namespace tavrin::ui {

/**
 * A label's one line of plain text, drawn where and as the text document of a selectable or focusable label would
 * draw it, to the device pixel at any scale. A label without a document places its text at fractional offsets
 * that the document rounds to whole pixels, which shows at 1.5 and 2 times the scale; a label drawn this way looks
 * the same as with the document it need not build. The line is laid out again only once the label's text, font,
 * alignment or room has changed.
 */
class DocumentLine {
  public:
    void draw(const QLabel* label, QPainter& painter);

  private:
    QTextLayout m_layout;
    QString m_text;
    QFont m_font;
    Qt::Alignment m_alignment;
    int m_room = -1;
};

}  // namespace tavrin::ui
