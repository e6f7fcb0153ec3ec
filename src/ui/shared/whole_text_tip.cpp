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

// Hears the tooltip requests that reach an area: those its labels without a tooltip of their own pass on to it.
class WholeTextTip : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* help = static_cast<QHelpEvent*>(event);
        auto* label = qobject_cast<QLabel*>(static_cast<QWidget*>(watched)->childAt(help->pos()));
        if (label == nullptr || label->wordWrap() || !isClipped(label)) {
            return false;  // a label that fits shows the tooltip it has, which is none
        }
        QToolTip::showText(help->globalPos(), label->text(), label, label->rect());
        return true;
    }
};

}  // namespace

void showWholeTextsWhenClipped(QWidget* area) {
    static WholeTextTip* const kTip = new WholeTextTip;  // shared by every area, for the program's life
    area->installEventFilter(kTip);
}

}  // namespace tavrin::ui
