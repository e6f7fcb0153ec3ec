#include "ui/main/logo_view.h"

#include <QPainter>

#include "ui/shared/artwork.h"

namespace tavrin::ui {

LogoView::LogoView(QWidget* parent) : QWidget(parent) {}

void LogoView::paintEvent(QPaintEvent*) {
    // Checked on every paint, so that moving to a screen of another scale keeps the logo crisp.
    if (m_logo.isNull() || m_logo.devicePixelRatio() != devicePixelRatioF()) {
        m_logo = logoPixmap(devicePixelRatioF());
    }
    QPainter(this).drawPixmap(0, 0, m_logo);
}

}  // namespace tavrin::ui
