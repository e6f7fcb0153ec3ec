#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::ui {

/** The language of the source texts, which needs no translation. */
inline constexpr const char* kSourceLanguage = "en";

/**
 * What the desktop says about the language to speak: the locale variables as set, and its languages in order. On
 * Windows the user's display languages alone say it, and no locale variable is read.
 */
struct LanguageSources {
    QString lcAll = {};                  // LC_ALL; empty when unset
    QString lcMessages = {};             // LC_MESSAGES
    QString lang = {};                   // LANG
    QStringList uiLanguages = {};        // QLocale::system().uiLanguages(), which also reads LANGUAGE
    bool displayLanguagesAlone = false;  // Windows': uiLanguages are the user's display languages
};

/**
 * The code of the language the interface speaks, one of `shipped`: English where the locale variables name no
 * locale or the C locale (unless the display languages alone say it), else the first desktop language that is
 * shipped, stopping at English.
 *
 *     chooseInterfaceLanguage({.lang = "C.UTF-8", .uiLanguages = {"de"}}, {"en", "de"})       // "en"
 *     chooseInterfaceLanguage({.lang = "pt_PT", .uiLanguages = {"pt", "fr"}}, {"en", "fr"})  // "fr"
 */
QString chooseInterfaceLanguage(const LanguageSources& sources, const QStringList& shipped);

/** The sources of this process: its environment, and the system locale's languages. */
LanguageSources desktopLanguageSources();

}  // namespace tavrin::ui
