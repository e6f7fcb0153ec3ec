#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace tavrin::ui {

/** The dark blue behind every window. */
inline const QColor kWindowColour{0, 0, 110};
/** Label, frame and option texts, and the lines. */
inline const QColor kTextColour{255, 255, 255};

/** Paints `window` dark blue with white texts; text boxes, lists and buttons keep the toolkit's colours. */
void applyWindowLook(QWidget* window);

/** Paints one label, frame or option button white on dark blue. */
void applyLabelLook(QWidget* widget);

/** Gives a text box, list or button inside a dark window back the toolkit's colours (its scroll arrows, say). */
void keepToolkitLook(QWidget* control);

/** The font of controls that name none: a sans-serif small enough for 17-pixel rows. */
QFont defaultControlFont();

/** Arial at `points`, bold or regular (Liberation Sans stands in where Arial is missing). */
QFont arialFont(double points, bool bold);

}  // namespace tavrin::ui
