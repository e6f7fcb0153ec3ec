#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace tavrin::ui {

/** The codes of the languages the program speaks: "en", then those whose translation is built in, in order. */
QStringList shippedLanguages();

/** The language the desktop asks for, of those shipped (see chooseInterfaceLanguage). */
QString desktopInterfaceLanguage();

/**
 * Makes the program speak `language`, one of shippedLanguages(): its own texts, and the toolkit's (a text box's
 * context menu, a message box's button) where the system holds them, in fonts that write its script. English
 * installs nothing. Call once, after the QApplication is made and before any window is built; main() and the tests
 * that ask for a language do.
 */
void installTranslations(const QString& language);

/**
 * Tavrin's own translator for `language`, loaded but not installed, for the few lines said before the application
 * exists, where no translator can be installed; null for English or a language not shipped.
 */
std::unique_ptr<QTranslator> loadedTranslator(const QString& language);

/** The language the interface speaks: the one installTranslations() was last given, English before. */
QString interfaceLanguage();

/**
 * Makes the interface speak `language`, any code, without a translator: its species names and their order
 * follow, the texts stay as the translators installed have them. installTranslations() calls it; so do tests of
 * a language whose translation they need not have.
 */
void setInterfaceLanguage(const QString& language);

}  // namespace tavrin::ui
