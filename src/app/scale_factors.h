#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::app {

/** The scale factors a start keeps of those set, and a line for each it drops. */
struct ScaleFactors {
    QString scaleFactor;         // QT_SCALE_FACTOR to keep; empty to unset it
    QString screenScaleFactors;  // QT_SCREEN_SCALE_FACTORS to keep; empty to unset it
    QStringList warnings;        // each said after "tavrin: "
};

/**
 * Of QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS ("1.5;2" in the screens' order, or "name=1.5;..."), as set,
 * keeps what the toolkit can lay out a window at: a finite number from 0.25 to 8, for each factor and for the
 * scale they make together, which the toolkit multiplies. A dropped entry that precedes one kept for a later
 * screen leaves a 1 in its place, which is no scaling, so that each kept factor stays on its own screen. Where the
 * two together leave the range, both are dropped, so that the program starts at the desktop's scale.
 *
 *     "nan", ""         keeps "", "": "ignoring the scale factor 'nan' in QT_SCALE_FACTOR, ..."
 *     "", "0;2"         keeps "", "1;2", and says so of '0'
 *     "8", "8"          keeps "", "": "ignoring the scale factors '8' in QT_SCALE_FACTOR and '8' in ..."
 */
ScaleFactors usableScaleFactors(const QString& scaleFactor, const QString& screenScaleFactors);

/**
 * Applies usableScaleFactors() to this process's environment, and says each line. Call it before the
 * QApplication.
 */
void dropUnusableScaleFactors();

}  // namespace tavrin::app
