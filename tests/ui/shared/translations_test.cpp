#include <QGlyphRun>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/shared/look.h"
#include "ui/shared/message_box.h"
#include "ui/shared/translations.h"

using namespace tavrin::ui;

namespace {

// The texts of the real, modal message box's buttons, read and closed from inside its own event loop.
QStringList messageBoxButtons() {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        QWidget* box = QApplication::activeModalWidget();
        for (const QPushButton* button : box->findChildren<QPushButton*>()) {
            texts.append(button->text());
        }
        box->close();
    });
    showMessage(nullptr, QStringLiteral("A message"));
    return texts;
}

// The first entry of a text box's context menu, a text of Qt's own.
QString firstContextMenuEntry() {
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    return menu->actions().constFirst()->text();
}

// The families whose glyphs draw `text` in `font`.
QStringList fontsDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    families.removeDuplicates();
    return families;
}

}  // namespace

// The functions run in order: a translator installed stays for the rest of the run.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void englishIsShippedFirst() {
        const QStringList shipped = shippedLanguages();
        QVERIFY(!shipped.isEmpty());
        QCOMPARE(shipped.constFirst(), "en");
        QCOMPARE(shipped.count("en"), 1);
    }

    void englishInstallsNothing() {
        const QString english = firstContextMenuEntry();
        installTranslations("en");
        QCOMPARE(firstContextMenuEntry(), english);
        QCOMPARE(QCoreApplication::translate("MainWindow", "&File"), "&File");
        QCOMPARE(messageBoxButtons(), QStringList{"OK"});
        QCOMPARE(defaultControlFont().families(), QStringList{"Liberation Sans"});
        QCOMPARE(QApplication::font().families().size(), 1);
    }

    // What the desktop names first does not matter: LANGUAGE=pt:de would have Qt load its Portuguese.
    void qtsOwnTextsFollowTheLanguageChosen() {
        installTranslations("de");
        const QString german = firstContextMenuEntry();
        QVERIFY2(german.startsWith(QString::fromUtf8("&Rückgängig")), qPrintable(german));
        QCOMPARE(defaultControlFont().families(), QStringList{"Liberation Sans"});
    }

    // Kana and kanji come from the CJK family named, the digits from the Latin font as in English.
    void japaneseIsWrittenInTheCjkFamily() {
        installTranslations("ja");
        for (const QFont& font : {defaultControlFont(), arialFont(9.75, true), QApplication::font()}) {
            QCOMPARE(font.families().constLast(), "Noto Sans CJK JP");
            QCOMPARE(fontsDrawing(QString::fromUtf8("ファイル"), font), QStringList{"Noto Sans CJK JP"});
            QCOMPARE(fontsDrawing("1,000", font), QStringList{font.families().constFirst()});
        }
    }

    // The message box names its one button itself, the same on every desktop, but in the interface's language.
    void theMessageBoxButtonIsInTheLanguageChosen() {
        installTranslations("es");
        QCOMPARE(messageBoxButtons(), QStringList{"Aceptar"});
    }
};

int main(int argc, char* argv[]) {
    qputenv("LANGUAGE", "pt");
    QApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translations_test.moc"
