#pragma once

#include <QLabel>

#include "ui/shared/document_line.h"

namespace tavrin::ui {

/**
 * A label of one line of plain text that reports a left-button click released over it. Screen readers read it as
 * a link named by its text, which they can press. Given a focus policy, it takes the keyboard focus, shows it with
 * a focus frame, and Space, Enter or Return click it, so it works without a mouse:
 *
 *     topic->setFocusPolicy(Qt::TabFocus);
 *
 * It draws its text itself, where a focusable label's text document would draw it, and builds that document only
 * where its text is set once it takes focus.
 */
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    DocumentLine m_line;
};

}  // namespace tavrin::ui
