#include "ui/shared/clickable_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tavrin::ui {
namespace {

// Read as a link, not as static text, so that a screen reader says it can be activated, and can activate it.
class AccessibleClickableLabel : public QAccessibleWidget {
  public:
    explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const ClickableLabel*>(widget());
        if (kind == QAccessible::Name && label->accessibleName().isEmpty()) {
            return label->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            emit static_cast<ClickableLabel*>(widget())->clicked();
        }
    }
};

QAccessibleInterface* accessibleClickableLabel(const QString& className, QObject* object) {
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className())) {
        return new AccessibleClickableLabel(static_cast<ClickableLabel*>(object));
    }
    return nullptr;
}

}  // namespace

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool kFactoryInstalled = (QAccessible::installFactory(accessibleClickableLabel), true);
    Q_UNUSED(kFactoryInstalled);
    // Plain from the start: a format set later sets the text again, and a focusable label builds a document then.
    setTextFormat(Qt::PlainText);
}

// A focusable label builds a text document of its own at its polish and at its first focus, and that is all it
// does then; this one draws its line without, so both go past the label to the frame.
bool ClickableLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        return QFrame::event(event);  // NOLINT(bugprone-parent-virtual-call)
    }
    return QLabel::event(event);
}

void ClickableLabel::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);  // NOLINT(bugprone-parent-virtual-call): repaints it, with its focus frame
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    const bool activates =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    m_line.draw(this, painter);
    if (!hasFocus()) {
        return;
    }
    // A dotted frame in the text colour: the style's own focus frame is drawn for light backgrounds.
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tavrin::ui
