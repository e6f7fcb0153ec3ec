#include "ui/shared/desktop_identity.h"

#include <QApplication>

#include "ui/shared/artwork.h"
#include "ui/shared/site_settings.h"

namespace tavrin::ui {

void applyDesktopIdentity() {
    // Wayland compositors match the desktop file name to the entry; X11 window managers match the entry's
    // StartupWMClass to the WM_CLASS class, which Qt takes from the application name. Both are the app id.
    // No display name is set: Qt would append it to every window caption.
    QCoreApplication::setApplicationName(QString::fromLatin1(appId));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(appVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appId));
    QApplication::setWindowIcon(appIcon());
}

}  // namespace tavrin::ui
