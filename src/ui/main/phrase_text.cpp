#include "ui/main/phrase_text.h"

#include <QCoreApplication>

namespace tavrin::ui {
namespace {

QString translated(const Pattern& pattern) {
    return QCoreApplication::translate(pattern.context, pattern.source, pattern.comment);
}

}  // namespace

// The core's own filling, so that a figure holding "%2" or "%1" shows as typed, in English as in any translation.
// Qt takes an empty translation for a missing one: a translation leaves a label empty with blanks alone.
QString phraseText(Phrase phrase, const std::vector<std::string>& figures) {
    const QString pattern = translated(patternOf(phrase));
    if (pattern.trimmed().isEmpty()) {
        return {};
    }
    return QString::fromStdString(filled(pattern.toStdString(), figures));
}

QString messageText(Message message) {
    return translated(patternOf(message));
}

}  // namespace tavrin::ui
