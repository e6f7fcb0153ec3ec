#pragma once

#include <QString>
#include <QStringList>

namespace tavrin::ui {

/** The codes of the languages the program speaks: "en", then those whose translation is built in, in order. */
QStringList shippedLanguages();

/** The language the desktop asks for, of those shipped (see chooseInterfaceLanguage). */
QString desktopInterfaceLanguage();

/**
 * Loads Tavrin's own translation of `language`, one of shippedLanguages(), once: translated() reads it before any
 * application exists, and installTranslations() installs the same translator after. English loads none; another
 * language replaces the one loaded.
 */
void loadTranslation(const QString& language);

/**
 * `source`, marked in `context` where it is written, in the language loaded, read from its translator itself so
 * that it works before any application exists; `source` where the translation has none.
 *
 *     translated("Start", QT_TRANSLATE_NOOP("Start", "cannot open the display %1"))
 */
QString translated(const char* context, const char* source);

/**
 * Installs into the application the translators of the language loaded: Tavrin's, and the toolkit's own (a text
 * box's context menu, a message box's button, the command line's usage), loaded here once, where the system holds
 * them. English installs nothing.
 */
void installLoadedTranslations();

/**
 * Makes the program speak `language`, one of shippedLanguages(): loads its translation unless it is loaded,
 * installs it with installLoadedTranslations(), and writes its script in fonts that have it. Call after the
 * QApplication is made and before any window is built; the start and the tests that ask for a language do.
 */
void installTranslations(const QString& language);

/** The language the interface speaks: the one installTranslations() was last given, English before. */
QString interfaceLanguage();

/**
 * Makes the interface speak `language`, any code, without a translator: its species names and their order
 * follow, the texts stay as the translators installed have them. installTranslations() calls it; so do tests of
 * a language whose translation they need not have.
 */
void setInterfaceLanguage(const QString& language);

}  // namespace tavrin::ui
