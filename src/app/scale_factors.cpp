#include "app/scale_factors.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

#include "app/start_texts.h"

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
    //: After "tavrin: "; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.
    const QString warning =
        startText(QT_TRANSLATE_NOOP("Start", "ignoring the scale factor %1 in %2, not a number from %3 to %4"))
            .arg(QStringLiteral("'%1'").arg(factor), QString::fromLatin1(variable), QString::number(kSmallestScale),
                 QString::number(kLargestScale));
    std::fputs(QStringLiteral("tavrin: %1\n").arg(warning).toLocal8Bit().constData(), stderr);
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
