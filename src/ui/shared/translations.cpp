#include "ui/shared/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <utility>

#include "ui/shared/interface_language.h"
#include "ui/shared/look.h"

namespace tavrin::ui {
namespace {

// Where the build puts the compiled translations/tavrin_<code>.ts files.
const char* const kTranslationsFolder = ":/tavrin/translations";

QString& languageSpoken() {
    static QString language = QString::fromLatin1(kSourceLanguage);
    return language;
}

// The family that writes a language whose script the Latin fonts lack, from Debian's fonts-noto-cjk.
QString scriptFamilyFor(const QString& language) {
    return language == QLatin1String("ja") ? QStringLiteral("Noto Sans CJK JP") : QString();
}

std::unique_ptr<QTranslator> loaded(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    return translator->load(file, folder) ? std::move(translator) : nullptr;
}

// Owned by the application, which outlives every window that reads it.
void install(std::unique_ptr<QTranslator> translator) {
    if (translator && QCoreApplication::installTranslator(translator.get())) {
        translator.release()->setParent(QCoreApplication::instance());
    }
}

}  // namespace

QStringList shippedLanguages() {
    QStringList languages{QString::fromLatin1(kSourceLanguage)};
    const QStringList files = QDir(QString::fromLatin1(kTranslationsFolder))
                                  .entryList({QStringLiteral("tavrin_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << file.sliced(7, file.size() - 10);  // between "tavrin_" and ".qm"
    }
    return languages;
}

QString desktopInterfaceLanguage() {
    return chooseInterfaceLanguage(desktopLanguageSources(), shippedLanguages());
}

void installTranslations(const QString& language) {
    setInterfaceLanguage(language);
    if (language == QLatin1String(kSourceLanguage)) {
        return;
    }
    install(loadedTranslator(language));
    if (const QString family = scriptFamilyFor(language); !family.isEmpty()) {
        setScriptFamily(family);
    }
    // Qt's own texts, for the language chosen here rather than the system locale's first.
    install(loaded(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

std::unique_ptr<QTranslator> loadedTranslator(const QString& language) {
    if (language == QLatin1String(kSourceLanguage)) {
        return nullptr;
    }
    return loaded(QStringLiteral("tavrin_") + language, QString::fromLatin1(kTranslationsFolder));
}

QString interfaceLanguage() {
    return languageSpoken();
}

void setInterfaceLanguage(const QString& language) {
    languageSpoken() = language;
}

}  // namespace tavrin::ui
