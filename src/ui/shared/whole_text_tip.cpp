#include "ui/shared/whole_text_tip.h"

#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

namespace tavrin::ui {
namespace {

// Whether `label`'s text is wider than the room inside it.
bool isClipped(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
}

class WholeTextTip : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* label = qobject_cast<QLabel*>(watched);
        if (label == nullptr || !isClipped(label)) {
            return false;  // a label that fits shows the tooltip it has, which is none
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), label->text(), label, label->rect());
        return true;
    }
};

}  // namespace

void showWholeTextWhenClipped(QLabel* label) {
    static WholeTextTip* const kTip = new WholeTextTip;  // shared by every label, for the program's life
    label->installEventFilter(kTip);
}

}  // namespace tavrin::ui
