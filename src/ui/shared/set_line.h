#pragma once

#include <QFont>
#include <QString>

namespace tavrin::ui {

/**
 * The height of the line that `text` is set in with `font`: taller than the font's own where a fallback font draws
 * some of it, as Noto CJK draws kana for a Latin font.
 */
qreal setLineHeight(const QString& text, const QFont& font);

}  // namespace tavrin::ui
