#include "ui/main/logo_view.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "ui/shared/artwork.h"

namespace tavrin::ui {

void paintLogo(QWidget* view, QPixmap& logo) {
    // Checked on every paint, so that moving to a screen of another scale keeps the logo crisp.
    if (logo.isNull() || logo.devicePixelRatio() != view->devicePixelRatioF()) {
        logo = logoPixmap(view->devicePixelRatioF());
    }
    QPainter(view).drawPixmap(0, 0, logo);
}

}  // namespace tavrin::ui
