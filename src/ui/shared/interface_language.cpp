#include "ui/shared/interface_language.h"

#include <QLocale>
#include <optional>

#include <QtGlobal>
#include "ui/shared/windows_languages.h"

namespace tavrin::ui {
namespace {

// The variable that decides LC_MESSAGES, as the C library ranks them. Read from the environment, not from
// setlocale(): a locale named but not generated on this system still names the user's language.
QString messagesLocale(const LanguageSources& sources) {
    for (const QString& value : {sources.lcAll, sources.lcMessages, sources.lang}) {
        if (!value.isEmpty()) {
            return value;
        }
    }
    return {};
}

// Qt reads LANGUAGE even under the C locale, as the C library does not: C stays the program's own English.
bool namesTheCLocale(const QString& locale) {
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX") || locale.startsWith(QLatin1String("C.")) ||
           locale.startsWith(QLatin1String("C@"));
}

// "pt-BR" and "pt_BR" are Portuguese.
QString languageOf(const QString& tag) {
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QString chooseInterfaceLanguage(const LanguageSources& sources, const QStringList& shipped) {
    QString english = QString::fromLatin1(kSourceLanguage);
    const QString locale = messagesLocale(sources);
    if (!sources.displayLanguagesAlone && (locale.isEmpty() || namesTheCLocale(locale))) {
        return english;
    }
    for (const QString& tag : sources.uiLanguages) {
        QString language = languageOf(tag);
        if (language == english || shipped.contains(language)) {
            return language;
        }
    }
    return english;
}

LanguageSources desktopLanguageSources() {
    if (std::optional<QStringList> display = windowsDisplayLanguages()) {
        return {.uiLanguages = *display, .displayLanguagesAlone = true};
    }
    return {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"),
            QLocale::system().uiLanguages()};
}

}  // namespace tavrin::ui
