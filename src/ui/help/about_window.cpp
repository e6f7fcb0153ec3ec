#include "ui/help/about_window.h"

#include <QLabel>
#include <string_view>
#include <variant>

#include "ui/help/fixed_window.h"
#include "ui/help/white_line.h"
#include "ui/shared/look.h"
#include "ui/shared/site_settings.h"
#include "ui/shared/whole_text_tip.h"

namespace tavrin::ui {
namespace {

struct Row {
    const char* name;
    std::variant<TwipsRect, TwipsLine> place;
    std::string_view caption;
};

constexpr TwipsRect kClientArea{5445, 3600, 3105, 945};

// The address as people write it: scheme and host, without the root path's slash.
constexpr std::string_view withoutTrailingSlash(std::string_view address) {
    return address.ends_with('/') ? address.substr(0, address.size() - 1) : address;
}

// Both labels reach 30 twips past the right edge, so their centred texts sit a pixel right of the middle.
const Row kLayout[] = {
    {"errorfix", TwipsRect{0, 120, 3135, 255}, "Tavrin Version 1.0"},
    {"Line1", TwipsLine{0, 480, 3120, 480}, {}},
    {"Label1", TwipsRect{0, 600, 3135, 255}, withoutTrailingSlash(homePageUrl)},
};

void addLabel(QWidget* window, const Row& row) {
    const QString caption = QString::fromUtf8(row.caption);
    auto* label = new QLabel(caption, window);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(twipsRect(std::get<TwipsRect>(row.place)));
    applyLabelLook(label);
    label->setAutoFillBackground(true);
    label->setFont(arialFont(9.75, false));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    showWholeTextWhenClipped(label);
}

}  // namespace

AboutWindow::AboutWindow() : QWidget(nullptr, kFixedWindowFlags) {
    setUpFixedWindow(this, "errorfix", QStringLiteral("About Tavrin"), kClientArea);
    for (const Row& row : kLayout) {
        if (const auto* line = std::get_if<TwipsLine>(&row.place)) {
            addWhiteLine(this, row.name, *line);
        } else {
            addLabel(this, row);
        }
    }
}

}  // namespace tavrin::ui
