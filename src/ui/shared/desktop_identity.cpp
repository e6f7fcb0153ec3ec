#include "ui/shared/desktop_identity.h"

#include <QApplication>

#include "ui/shared/artwork.h"
#include "ui/shared/site_settings.h"

namespace tavrin::ui {

void applyDesktopIdentity() {
    // Screen readers and --version read the application name; X11 window managers match the entry's
    // StartupWMClass to the WM_CLASS class that Qt takes from it. Wayland compositors match the desktop file
    // name, the app id, to the entry. No display name is set: Qt would append it to every window caption.
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kAppVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setWindowIcon(appIcon());
}

}  // namespace tavrin::ui
