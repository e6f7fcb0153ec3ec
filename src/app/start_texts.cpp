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
    if (value.size() <= kQuotedLength) {
        return QStringLiteral("'%1'").arg(value);
    }
    const qsizetype length = value.at(kQuotedLength - 1).isHighSurrogate() ? kQuotedLength - 1 : kQuotedLength;
    return QStringLiteral("'%1...'").arg(value.left(length));
}

void sayLine(const QString& line) {
    ui::windowsUseParentConsole();
    std::fputs(QStringLiteral("tavrin: %1\n").arg(line).toLocal8Bit().constData(), stderr);
}

}  // namespace tavrin::app
