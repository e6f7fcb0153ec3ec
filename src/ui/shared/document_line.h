#pragma once

class QLabel;
class QPainter;

namespace tavrin::ui {

/**
 * Draws `label`'s one line of plain text with `painter` where and as the text document of a selectable or
 * focusable label would, to the device pixel at any scale. A label without a document places its text at
 * fractional offsets that the document rounds to whole pixels, which shows at 1.5 and 2 times the scale; a label
 * drawn this way looks the same as with the document it need not build.
 */
void drawAsDocumentLine(const QLabel* label, QPainter& painter);

}  // namespace tavrin::ui
