#include "ui/main/phrase_text.h"

#include <QCoreApplication>

#include "tavrin/plural_count.h"

namespace tavrin::ui {
namespace {

QString translated(const Pattern& pattern, int count = -1) {
    return QCoreApplication::translate(pattern.context, pattern.source, pattern.comment, count);
}

}  // namespace

// The core's own filling, so that a figure holding "%2" or "%1" shows as typed, in English as in any translation.
// Qt takes an empty translation for a missing one: a translation leaves a label empty with blanks alone.
QString phraseText(Phrase phrase, const std::vector<std::string>& figures, const NumberFormat& format) {
    const Pattern pattern = patternOf(phrase);
    const int count = pattern.counted && !figures.empty() ? pluralCount(figures.front(), format) : -1;
    const QString text = translated(pattern, count);
    if (text.trimmed().isEmpty()) {
        return {};
    }
    return QString::fromStdString(filled(text.toStdString(), figures));
}

QString phraseText(Phrase phrase) {
    return phraseText(phrase, {}, NumberFormat{});
}

QString messageText(Message message) {
    return translated(patternOf(message));
}

}  // namespace tavrin::ui
