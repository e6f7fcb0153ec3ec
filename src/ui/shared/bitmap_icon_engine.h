#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

namespace tavrin::ui {

/**
 * An icon made of square bitmap files that are decoded only when a pixmap is first asked for: a window icon
 * that the platform never draws costs no decoding at start-up. Sizes and pixmaps are those of the same files
 * added to a QIcon one by one.
 *
 *     QIcon icon(new BitmapIconEngine(QStringLiteral(":/art/icon-%1.png"), {32, 64}));
 */
class BitmapIconEngine : public QIconEngine {
  public:
    /** `pattern` names the file of each of `sides` with its "%1". */
    BitmapIconEngine(QString pattern, QList<int> sides);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

  private:
    const QIcon& bitmaps();

    QString m_pattern;
    QList<int> m_sides;
    QIcon m_bitmaps;  // empty until a pixmap is asked for
};

}  // namespace tavrin::ui
