#include "ui/shared/set_line.h"

#include <QTextLayout>

namespace tavrin::ui {

qreal setLineHeight(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.height();
}

}  // namespace tavrin::ui
