// The X11 room where xcb is not found: the toolkit talks to the window system itself, and nothing is asked of an
// X server.
#include "ui/shared/x11_geometry.h"
#include "ui/shared/x11_properties.h"
#include "ui/shared/x11_task_bar.h"
#include "ui/shared/x11_visuals.h"

namespace tavrin::ui {

std::optional<QRect> x11RootGeometry() {
    return std::nullopt;
}

std::optional<QRect> x11WorkArea() {
    return std::nullopt;
}

std::optional<QMargins> x11FrameExtents(const QWindow* /*window*/) {
    return std::nullopt;
}

std::optional<QRect> x11ShownFrame(WId /*window*/) {
    return std::nullopt;
}

bool x11Connected() {
    return false;
}

QList<quint32> x11PropertyValues(WId /*window*/, const char* /*name*/) {
    return {};
}

QStringList x11AtomNames(const QList<quint32>& /*atoms*/) {
    return {};
}

void x11KeepOutOfTaskBar(QWidget* /*window*/) {}

void x11PutInTaskBar(QWidget* /*window*/) {}

bool x11OffersVisual(unsigned /*id*/) {
    return true;
}

}  // namespace tavrin::ui
