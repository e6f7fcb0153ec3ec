#pragma once

#include <QPixmap>
#include <QWidget>

namespace tavrin::ui {

/** The logo at its own size, drawn from the bitmap that suits the screen it is on. */
class LogoView : public QWidget {
    Q_OBJECT
  public:
    explicit LogoView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_logo;
};

}  // namespace tavrin::ui
