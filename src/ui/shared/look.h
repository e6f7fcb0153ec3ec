#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <initializer_list>

class QWidget;

namespace tavrin::ui {

/** The dark blue behind every window. */
inline const QColor kWindowColour{0, 0, 110};
/** Label, frame and option texts, and the lines. */
inline const QColor kTextColour{255, 255, 255};

/**
 * Makes the toolkit's own look, the one the fixed layouts were drawn with, the program's whatever the desktop
 * asks for: the Fusion style and the designed colours for every window, menus and message boxes included. Call
 * once, before the first window is built; a ProgramApplication puts the colours back when a theme changes them.
 */
void applyProgramStyle();

/**
 * Fusion's light standard colours as fixed values, with a selection dark enough for white text (4.9:1), and every
 * colour set outright: a palette that the desktop's, a dark one say, cannot reach, not even when its theme changes
 * later.
 */
const QPalette& designedPalette();

/** Gives the top-level `window` the designed colours, so that its menu bar and controls keep them. */
void applyDesignedPalette(QWidget* window);

/** Paints `window` dark blue with white texts; text boxes, lists and buttons keep the designed colours. */
void applyWindowLook(QWidget* window);

/** Paints one label, frame or option button white on dark blue. */
void applyLabelLook(QWidget* widget);

/** Gives a text box, list or button inside a dark window back the designed colours (its scroll arrows, say). */
void keepToolkitLook(QWidget* control);

/**
 * The font of controls that name none: a sans-serif small enough for 17-pixel rows. This font and arialFont()
 * set every property outright, so that nothing of the desktop's font, a bold or larger one say, reaches them.
 */
QFont defaultControlFont();

/**
 * The first of the font families `candidates` that is installed, or the first where none is. Named outright, a
 * family costs none of the font matcher's search through every installed font for a missing one.
 */
QString firstInstalledFamily(std::initializer_list<QString> candidates);

/** Arial at `points`, bold or regular (Liberation Sans stands in where Arial is missing). */
QFont arialFont(double points, bool bold);

/**
 * Names `family` after the Latin family of every font above, and of the application's, for the characters those
 * lack: the kana and kanji of Japanese, while the digits and Latin letters keep their look. Call before the first
 * window is built; without a call, no font names one.
 */
void setScriptFamily(const QString& family);

}  // namespace tavrin::ui
