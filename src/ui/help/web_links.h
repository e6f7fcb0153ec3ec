#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace tavrin::ui {

/** Hands a web address to the desktop; false when no browser could be started. */
using UrlOpener = std::function<bool(const QUrl& url)>;

/** Replaces how pages are opened (the desktop's URL handler by default); gives back the previous opener. */
UrlOpener setUrlOpener(UrlOpener opener);

/**
 * Opens `url` in the user's web browser through the desktop's URL handler, never a shell. Where no browser
 * could be started, tells the user where the page is with showMessage over `parent`.
 */
void openInNewBrowserWindow(QWidget* parent, const QString& url);

}  // namespace tavrin::ui
