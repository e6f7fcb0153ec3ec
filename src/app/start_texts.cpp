#include "app/start_texts.h"

#include <cstdio>

#include "ui/shared/translations.h"
#include "ui/shared/windows_console.h"

namespace tavrin::app {

namespace {

constexpr qsizetype kQuotedLength = 80;

}  // namespace

QString startText(const char* source) {
    return ui::translated("Start", source);
}

QString quoted(const QString& value) {
    //: Quotes around a value the user gave (an argument, a display's name), as the language quotes: »%1« in German.
    const QString quotes = startText(QT_TRANSLATE_NOOP("Start", "'%1'"));
    if (value.size() <= kQuotedLength) {
        return quotes.arg(value);
    }
    const qsizetype length = value.at(kQuotedLength - 1).isHighSurrogate() ? kQuotedLength - 1 : kQuotedLength;
    return quotes.arg(value.left(length) + QStringLiteral("..."));
}

void sayLine(const QString& line) {
    ui::windowsUseParentConsole();
    std::fputs(QStringLiteral("tavrin: %1\n").arg(line).toLocal8Bit().constData(), stderr);
}

}  // namespace tavrin::app
