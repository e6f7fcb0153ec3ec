#include <QTest>

#include "ui/shared/interface_language.h"

using tavrin::ui::chooseInterfaceLanguage;
using tavrin::ui::LanguageSources;

Q_DECLARE_METATYPE(LanguageSources)

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void followsTheLocaleVariablesAndTheDesktopsLanguages_data();
    void followsTheLocaleVariablesAndTheDesktopsLanguages();
};

void InterfaceLanguageTest::followsTheLocaleVariablesAndTheDesktopsLanguages_data() {
    QTest::addColumn<LanguageSources>("sources");  // uiLanguages as Qt gives them, LANGUAGE's first
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QString>("language");
    const auto row = [](const char* name, const LanguageSources& sources, const QStringList& shipped,
                        const char* language) {
        QTest::newRow(name) << sources << shipped << QString::fromLatin1(language);
    };

    const QStringList german{"de-DE", "de"};
    const QStringList withFrench{"en", "fr"};
    const QStringList withGerman{"en", "de"};
    row("no locale variable set", {.uiLanguages = german}, withGerman, "en");
    row("LANG=C, LANGUAGE=de", {.lang = "C", .uiLanguages = german}, withGerman, "en");
    row("LANG=C.UTF-8, LANGUAGE=de", {.lang = "C.UTF-8", .uiLanguages = german}, withGerman, "en");
    row("LANG=C@euro", {.lang = "C@euro", .uiLanguages = german}, withGerman, "en");
    row("LANG=POSIX", {.lang = "POSIX", .uiLanguages = german}, withGerman, "en");
    row("LC_ALL=C over a German LANG", {.lcAll = "C", .lang = "de_DE.UTF-8", .uiLanguages = german}, withGerman, "en");
    row("LC_MESSAGES=C over a German LANG", {.lcMessages = "C", .lang = "de_DE.UTF-8", .uiLanguages = german},
        withGerman, "en");
    row("a German LC_MESSAGES over LANG=C", {.lcMessages = "de_DE", .lang = "C", .uiLanguages = german}, withGerman,
        "de");
    row("LANG=de_DE.UTF-8, generated or not", {.lang = "de_DE.UTF-8", .uiLanguages = german}, withGerman, "de");
    row("LANGUAGE=en:de stops at English", {.lang = "de_DE.UTF-8", .uiLanguages = {"en", "de"}}, withGerman, "en");
    row("LANGUAGE=en_GB:de stops at English", {.lang = "de_DE.UTF-8", .uiLanguages = {"en-GB", "en", "de"}}, withGerman,
        "en");
    row("LANGUAGE=pt:fr skips Portuguese", {.lang = "pt_PT.UTF-8", .uiLanguages = {"pt-PT", "pt", "fr"}}, withFrench,
        "fr");
    row("LANG=fr_CA takes French", {.lang = "fr_CA", .uiLanguages = {"fr-CA"}}, withFrench, "fr");
    row("German not shipped", {.lang = "de_DE.UTF-8", .uiLanguages = german}, {"en"}, "en");
    row("Windows: the display languages alone", {.uiLanguages = german, .displayLanguagesAlone = true}, withGerman,
        "de");
    row("Windows: English first", {.uiLanguages = {"en-US", "de-DE"}, .displayLanguagesAlone = true}, withGerman, "en");
    row("Windows: none shipped", {.uiLanguages = {"pt-BR"}, .displayLanguagesAlone = true}, withGerman, "en");
    row("no shipped language asked for", {.lang = "pt_BR.UTF-8", .uiLanguages = {"pt-BR", "pt"}}, withFrench, "en");
}

void InterfaceLanguageTest::followsTheLocaleVariablesAndTheDesktopsLanguages() {
    QFETCH(LanguageSources, sources);
    QFETCH(QStringList, shipped);
    QFETCH(QString, language);

    QCOMPARE(chooseInterfaceLanguage(sources, shipped), language);
}

QTEST_APPLESS_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
