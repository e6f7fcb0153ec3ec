#include "app/scale_factors.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/start_texts.h"

namespace tavrin::app {

namespace {

// Beyond these the toolkit's screen geometry overflows or vanishes, and the window is never shown.
constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 8;

bool inRange(double scale) {
    return std::isfinite(scale) && scale >= kSmallestScale && scale <= kLargestScale;
}

std::optional<double> usable(const QString& factor) {
    bool ok = false;
    const double scale = factor.toDouble(&ok);  // as the toolkit reads it
    return ok && inRange(scale) ? std::optional(scale) : std::nullopt;
}

QString ignoring(const char* variable, const QString& factor) {
    //: After "tavrin: "; %1 is the value, in quotes, %2 the environment variable, %3 and %4 the limits.
    return startText(QT_TRANSLATE_NOOP("Start", "ignoring the scale factor %1 in %2, not a number from %3 to %4"))
        .arg(quoted(factor), QString::fromLatin1(variable), QString::number(kSmallestScale),
             QString::number(kLargestScale));
}

/** An entry of QT_SCREEN_SCALE_FACTORS: "1.5" for the next screen, or "name=1.5" for the screen named. */
struct ScreenEntry {
    QString text;
    std::optional<double> scale;  // none where dropped
    bool positional;
};

std::vector<ScreenEntry> screenEntries(const QString& factors) {
    std::vector<ScreenEntry> entries;
    for (const QString& entry : factors.split(u';', Qt::SkipEmptyParts)) {  // the toolkit skips empty ones too
        const qsizetype equals = entry.lastIndexOf(u'=');
        entries.push_back({entry, usable(entry.mid(equals + 1)), equals < 0});
    }
    return entries;
}

// The toolkit gives each entry it reads the next screen, whether or not it names one.
QString keptInPlace(const std::vector<ScreenEntry>& entries) {
    const auto lastPositional = std::find_if(entries.rbegin(), entries.rend(),
                                             [](const ScreenEntry& entry) { return entry.positional && entry.scale; });
    const auto placesKept = entries.rend() - lastPositional;
    QStringList kept;
    for (qsizetype i = 0; i < static_cast<qsizetype>(entries.size()); ++i) {
        const ScreenEntry& entry = entries[static_cast<std::size_t>(i)];
        if (entry.scale) {
            kept.append(entry.text);
        } else if (i < placesKept) {
            kept.append(QStringLiteral("1"));
        }
    }
    return kept.join(u';');
}

}  // namespace

ScaleFactors usableScaleFactors(const QString& scaleFactor, const QString& screenScaleFactors) {
    ScaleFactors factors;
    const std::optional<double> scale = usable(scaleFactor);
    if (scale) {
        factors.scaleFactor = scaleFactor;
    } else if (!scaleFactor.isEmpty()) {
        factors.warnings.append(ignoring("QT_SCALE_FACTOR", scaleFactor));
    }
    const std::vector<ScreenEntry> entries = screenEntries(screenScaleFactors);
    for (const ScreenEntry& entry : entries) {
        if (!entry.scale) {
            factors.warnings.append(ignoring("QT_SCREEN_SCALE_FACTORS", entry.text));
        }
    }
    factors.screenScaleFactors = keptInPlace(entries);
    if (!scale) {
        return factors;
    }
    const auto outOfRange = std::find_if(entries.begin(), entries.end(), [&scale](const ScreenEntry& entry) {
        return entry.scale && !inRange(*scale * *entry.scale);
    });
    if (outOfRange != entries.end()) {
        //: After "tavrin: "; %1 and %2 are the values, in quotes, %3 the scale they make together, %4 and %5 the
        //: limits. QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS are the environment variables' names.
        factors.warnings.append(startText(QT_TRANSLATE_NOOP("Start",
                                                            "ignoring the scale factors %1 in QT_SCALE_FACTOR "
                                                            "and %2 in QT_SCREEN_SCALE_FACTORS, which scale "
                                                            "by %3 together, not a number from %4 to %5"))
                                    .arg(quoted(factors.scaleFactor), quoted(factors.screenScaleFactors),
                                         QString::number(*scale * *outOfRange->scale), QString::number(kSmallestScale),
                                         QString::number(kLargestScale)));
        factors.scaleFactor.clear();
        factors.screenScaleFactors.clear();
    }
    return factors;
}

void dropUnusableScaleFactors() {
    const QString scaleFactor = qEnvironmentVariable("QT_SCALE_FACTOR");
    const QString screenScaleFactors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    const ScaleFactors kept = usableScaleFactors(scaleFactor, screenScaleFactors);
    for (const QString& warning : kept.warnings) {
        sayLine(warning);
    }
    if (kept.scaleFactor.isEmpty()) {
        qunsetenv("QT_SCALE_FACTOR");
    }
    if (kept.screenScaleFactors.isEmpty()) {
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    } else if (kept.screenScaleFactors != screenScaleFactors) {
        qputenv("QT_SCREEN_SCALE_FACTORS", kept.screenScaleFactors.toLocal8Bit());
    }
}

}  // namespace tavrin::app
