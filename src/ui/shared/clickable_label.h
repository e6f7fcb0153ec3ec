#pragma once

#include <QLabel>

namespace tavrin::ui {

/** A label that reports a left-button click released over it. */
class ClickableLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tavrin::ui
