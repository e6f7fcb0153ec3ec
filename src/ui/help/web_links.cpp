#include "ui/help/web_links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <utility>

#include "ui/shared/message_box.h"

namespace tavrin::ui {
namespace {

bool openWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

UrlOpener& currentOpener() {
    static UrlOpener opener = openWithDesktop;
    return opener;
}

}  // namespace

UrlOpener setUrlOpener(UrlOpener opener) {
    return std::exchange(currentOpener(), opener ? std::move(opener) : UrlOpener(openWithDesktop));
}

void openInNewBrowserWindow(QWidget* parent, const QString& url) {
    // Whether the page gets a new window or a tab is the browser's choice; nothing is kept between uses.
    if (!currentOpener()(QUrl(url))) {
        //: A message; Tavrin is the program's name. The page's address stands for %1, at the end or wherever the
        //: sentence needs it.
        showMessage(
            parent,
            QCoreApplication::translate("WebLinks", "Tavrin could not open a web browser. The page is at %1").arg(url));
    }
}

}  // namespace tavrin::ui
