#include "ui/help/about_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "ui/help/fixed_window.h"
#include "ui/help/help_rows.h"
#include "ui/shared/site_settings.h"

namespace tavrin::ui {
namespace {

constexpr TwipsRect kClientArea{5445, 3600, 3105, 945};

// The address as people write it: scheme and host, without the root path's slash.
constexpr std::string_view withoutTrailingSlash(std::string_view address) {
    return address.ends_with('/') ? address.substr(0, address.size() - 1) : address;
}

// Both labels reach 30 twips past the right edge, so their centred texts sit a pixel right of the middle.
constexpr HelpRow kRows[] = {
    {"errorfix", HelpLook::Caption, TwipsRect{0, 120, 3135, 255},
     //: Keep short: the label is 209 px wide. Tavrin is the program's name, %1 its version, as "1.0".
     QT_TRANSLATE_NOOP("About", "Tavrin Version %1")},
    {"Line1", HelpLook::Line, TwipsLine{0, 480, 3120, 480}},
    {"Label1", HelpLook::Caption, TwipsRect{0, 600, 3135, 255}, withoutTrailingSlash(homePageUrl)},
};

}  // namespace

QWidget* makeAboutWindow() {
    auto* window = new QWidget(nullptr, kFixedWindowFlags);
    //: The window's title; Tavrin is the program's name.
    setUpFixedWindow(window, "errorfix", QCoreApplication::translate("About", "About Tavrin"), kClientArea);
    QLabel* version = addHelpRows(window, kRows, "About").front().label;
    version->setText(version->text().arg(QLatin1String(kShortVersion)));
    return window;
}

}  // namespace tavrin::ui
