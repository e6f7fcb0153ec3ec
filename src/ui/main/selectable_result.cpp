#include "ui/main/selectable_result.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "ui/shared/document_line.h"

namespace tavrin::ui {
namespace {

// A result's own, seen before the label itself sees its events: draws it until it is selectable, and makes it
// selectable at its first press, so that the selection begins at that very press, or focus. It then goes.
class SelectOnFirstPress : public QObject {
  public:
    explicit SelectOnFirstPress(QLabel* result) : QObject(result), m_result(result) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint) {
            QPainter painter(m_result);
            m_line.draw(m_result, painter);  // so that becoming selectable moves no pixel
            return true;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn) {
            return false;
        }
        m_result->removeEventFilter(this);
        m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);  // which takes focus by click from now on
        if (type != QEvent::FocusIn) {
            m_result->setFocus(Qt::MouseFocusReason);  // as this click would have given it, had it been selectable
        }
        deleteLater();
        return false;
    }

  private:
    QLabel* m_result;  // its parent, which outlives it
    DocumentLine m_line;
};

}  // namespace

void selectOnFirstPress(QLabel* result) {
    result->installEventFilter(new SelectOnFirstPress(result));
}

}  // namespace tavrin::ui
