#pragma once

#include <QListWidget>

namespace tavrin::ui {

/**
 * A list that reports the user's real choices only: a mouse click on an entry (also the highlighted one)
 * or a key that selects an entry. Focus arriving by Tab makes the first row current without selecting it,
 * and a selection made from code, report nothing.
 */
class ChoiceList : public QListWidget {
    Q_OBJECT
  public:
    explicit ChoiceList(QWidget* parent = nullptr);

    /** Chooses `row` as a click on it would: selects it, brings it into view, and reports the choice. */
    void choose(int row);

    QAbstractItemDelegate* itemDelegateForIndex(const QModelIndex& index) const override;

  signals:
    void chosen(int row);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int selectedRow() const;

    QAbstractItemDelegate* m_rows;
    int m_rowAtPress = -1;
};

}  // namespace tavrin::ui
