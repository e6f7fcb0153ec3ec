#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "ui/shared/translations.h"

using namespace tavrin::ui;

namespace {

// The first entry of a text box's context menu, a text of Qt's own.
QString firstContextMenuEntry() {
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    return menu->actions().constFirst()->text();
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
    }

    // What the desktop names first does not matter: LANGUAGE=pt:de would have Qt load its Portuguese.
    void qtsOwnTextsFollowTheLanguageChosen() {
        installTranslations("de");
        const QString german = firstContextMenuEntry();
        QVERIFY2(german.startsWith(QString::fromUtf8("&Rückgängig")), qPrintable(german));
    }
};

int main(int argc, char* argv[]) {
    qputenv("LANGUAGE", "pt");
    QApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translations_test.moc"
