#include "ui/shared/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <utility>

#include "ui/shared/interface_language.h"
#include "ui/shared/look.h"
#include "ui/shared/shipped_languages.h"

namespace tavrin::ui {
namespace {

// Where the build puts the compiled translations/tavrin_<code>.ts files.
const char* const kTranslationsFolder = ":/tavrin/translations";

/** The translators of one language, each loaded at most once: Tavrin's with the language, Qt's when installed. */
struct LoadedTranslations {
    QString language = QString::fromLatin1(kSourceLanguage);
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> toolkits;
};

// Static, so that they outlive the application they are installed into; a translator destroyed uninstalls itself.
LoadedTranslations& loadedTranslations() {
    static LoadedTranslations translations;
    return translations;
}

QString& languageSpoken() {
    static QString language = QString::fromLatin1(kSourceLanguage);
    return language;
}

// The family that writes a language whose script the Latin fonts lack: Debian's fonts-noto-cjk, or Windows' own
// Japanese interface fonts, named outright where installed.
QString scriptFamilyFor(const QString& language) {
    if (language != QLatin1String("ja")) {
        return {};
    }
    return firstInstalledFamily({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Yu Gothic UI"),
                                 QStringLiteral("Meiryo UI"), QStringLiteral("MS UI Gothic")});
}

std::unique_ptr<QTranslator> loaded(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    return translator->load(file, folder) ? std::move(translator) : nullptr;
}

QString toolkitTranslationsFolder() {
    const QString builtIn = QString::fromLatin1(kToolkitTranslationsFolder);
    return builtIn.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : builtIn;
}

// Taken out first, so that installing a language again leaves one entry, which its destruction removes.
void install(QTranslator* translator) {
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
}

}  // namespace

QStringList shippedLanguages() {
    QStringList languages;
    for (const char* code : kShippedLanguages) {
        languages << QString::fromLatin1(code);
    }
    return languages;
}

QString desktopInterfaceLanguage() {
    return chooseInterfaceLanguage(desktopLanguageSources(), shippedLanguages());
}

void loadTranslation(const QString& language) {
    LoadedTranslations& translations = loadedTranslations();
    if (language == translations.language) {
        return;
    }
    translations = {language, nullptr, nullptr};
    if (language != QLatin1String(kSourceLanguage)) {
        translations.own = loaded(QStringLiteral("tavrin_") + language, QString::fromLatin1(kTranslationsFolder));
    }
}

QString translated(const char* context, const char* source) {
    if (const std::unique_ptr<QTranslator>& translator = loadedTranslations().own) {
        if (QString text = translator->translate(context, source); !text.isEmpty()) {
            return text;
        }
    }
    return QString::fromUtf8(source);
}

void installLoadedTranslations() {
    LoadedTranslations& translations = loadedTranslations();
    if (translations.language == QLatin1String(kSourceLanguage)) {
        return;
    }
    install(translations.own.get());
    // Qt's own texts, for the language chosen here rather than the system locale's first.
    if (!translations.toolkits) {
        translations.toolkits = loaded(QStringLiteral("qtbase_") + translations.language, toolkitTranslationsFolder());
    }
    install(translations.toolkits.get());
}

void installTranslations(const QString& language) {
    loadTranslation(language);
    setInterfaceLanguage(language);
    installLoadedTranslations();
    if (const QString family = scriptFamilyFor(language); !family.isEmpty()) {
        setScriptFamily(family);
    }
}

QString interfaceLanguage() {
    return languageSpoken();
}

void setInterfaceLanguage(const QString& language) {
    languageSpoken() = language;
}

}  // namespace tavrin::ui
