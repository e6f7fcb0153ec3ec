#include "app/scale_factors.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

namespace tavrin::app {

namespace {

// Beyond these the toolkit's screen geometry overflows or vanishes, and the window is never shown.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;

bool usable(const QString& factor) {
    bool ok = false;
    const double scale = factor.toDouble(&ok);  // as the toolkit reads it
    return ok && std::isfinite(scale) && scale >= kSmallestScale && scale <= kLargestScale;
}

void warnIgnoring(const char* variable, const QString& factor) {
    std::fprintf(stderr, "tavrin: ignoring the scale factor '%s' in %s, not a number from %g to %g\n",
                 factor.toLocal8Bit().constData(), variable, kSmallestScale, kLargestScale);
}

void dropScaleFactor() {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!factor.isEmpty() && !usable(factor)) {
        warnIgnoring("QT_SCALE_FACTOR", factor);
        qunsetenv("QT_SCALE_FACTOR");
    }
}

void dropScreenScaleFactors() {
    const QString entries = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    QStringList kept;
    for (const QString& entry : entries.split(u';', Qt::SkipEmptyParts)) {
        const QString factor = entry.mid(entry.lastIndexOf(u'=') + 1);  // "1.5" or "name=1.5"
        if (usable(factor)) {
            kept.append(entry);
        } else {
            warnIgnoring("QT_SCREEN_SCALE_FACTORS", entry);
        }
    }
    const QString left = kept.join(u';');
    if (left.isEmpty()) {
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    } else if (left != entries) {
        qputenv("QT_SCREEN_SCALE_FACTORS", left.toLocal8Bit());
    }
}

}  // namespace

void dropUnusableScaleFactors() {
    dropScaleFactor();
    dropScreenScaleFactors();
}

}  // namespace tavrin::app
