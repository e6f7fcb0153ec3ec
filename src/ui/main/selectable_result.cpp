#include "ui/main/selectable_result.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "ui/shared/document_line.h"

namespace tavrin::ui {
namespace {

// Seen before the label itself sees the event: paints it until it is selectable, and makes it selectable at its
// first press, so that the selection begins at that very press, or focus.
class SelectOnFirstPress : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool paints = type == QEvent::Paint;
        if (!paints && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::FocusIn) {
            return false;
        }
        auto* label = qobject_cast<QLabel*>(watched);  // none while it is being destroyed
        if (label == nullptr) {
            return false;
        }
        if (paints) {
            QPainter painter(label);
            drawAsDocumentLine(label, painter);  // so that becoming selectable moves no pixel
            return true;
        }
        label->removeEventFilter(this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // which takes focus by click from now on
        if (type != QEvent::FocusIn) {
            label->setFocus(Qt::MouseFocusReason);  // as this click would have given it, had it been selectable
        }
        return false;
    }
};

}  // namespace

void selectOnFirstPress(QLabel* result) {
    static SelectOnFirstPress* const kFilter = new SelectOnFirstPress;  // shared by every result, for good
    result->installEventFilter(kFilter);
}

}  // namespace tavrin::ui
