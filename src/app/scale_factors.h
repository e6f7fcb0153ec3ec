#pragma once

namespace tavrin::app {

/**
 * Drops from the environment each scale factor that the toolkit cannot lay out a window at: a QT_SCALE_FACTOR, or
 * an entry of QT_SCREEN_SCALE_FACTORS ("1.5;2" or "name=1.5;..."), that is not a finite number from 0.25 to 8.
 * Says so in one line each, so that the program starts at the desktop's scale. Call it before the QApplication.
 *
 *     QT_SCALE_FACTOR=nan                  unset: "tavrin: ignoring the scale factor 'nan' in QT_SCALE_FACTOR, ..."
 *     QT_SCREEN_SCALE_FACTORS="1.5;1e9"   becomes "1.5"
 */
void dropUnusableScaleFactors();

}  // namespace tavrin::app
