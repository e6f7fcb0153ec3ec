#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include "ui/shared/desktop_identity.h"

using namespace tavrin::ui;

namespace {

/** The value of `key` in the [Desktop Entry] group of the built entry. */
QString entryValue(const QString& key) {
    QFile entry(QStringLiteral(TAVRIN_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    const QString prefix = key + QLatin1Char('=');
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line != QLatin1String("[Desktop Entry]")) {
            break;
        }
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return {};
}

}  // namespace

class DesktopIdentityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { applyDesktopIdentity(); }

    void windowsBelongToTheInstalledEntry() {
        if (QStringLiteral(TAVRIN_DESKTOP_ENTRY).isEmpty()) {
            QSKIP("Only the Linux desktop has an entry to belong to");
        }
        // The entry is found by its file name, and the program's windows must name that same file.
        QCOMPARE(QGuiApplication::desktopFileName(),
                 QFileInfo(QStringLiteral(TAVRIN_DESKTOP_ENTRY)).completeBaseName());
        QCOMPARE(entryValue(QStringLiteral("Icon")), QGuiApplication::desktopFileName());
        // X11 window managers compare StartupWMClass with the WM_CLASS class Qt builds from the application name.
        QCOMPARE(entryValue(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
    }

    void screenReadersHearTheProgramsName() {
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(application);
        QCOMPARE(application->text(QAccessible::Name), QStringLiteral("Tavrin"));
    }

    void windowsCarryTheIcon() { QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32))); }

    void captionsGetNoSuffix() {
        // Qt appends a display name, once set, to every caption: "Tavrin Instructions" would grow a suffix.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }
};

QTEST_MAIN(DesktopIdentityTest)
#include "desktop_identity_test.moc"
