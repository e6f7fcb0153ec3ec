#pragma once

#include <QWidget>

namespace tavrin::ui {

/** The main window's client area: dark blue, with the white dividing lines under its controls. */
class ClientArea : public QWidget {
    Q_OBJECT
  public:
    explicit ClientArea(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavrin::ui
