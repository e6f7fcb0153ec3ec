#include "ui/main/choice_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QtMath>

namespace tavrin::ui {
namespace {

// Rows one line of the list's own font high, whatever font draws the entries: a fallback's taller line, Noto
// CJK's for kana, would show fewer rows than the list was drawn for, and the last cut. Its kana fit the line whole.
class OneLineRows : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(qCeil(QFontMetricsF(option.font).height()));
        return size;
    }
};

}  // namespace

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One line of one font each: measuring the first entry spares measuring every entry on each layout and paint.
    setUniformItemSizes(true);
    setItemDelegate(new OneLineRows(this));
}

void ChoiceList::choose(int row) {
    setCurrentRow(row);
    scrollToItem(item(row));
    emit chosen(row);
}

int ChoiceList::selectedRow() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.front());
}

void ChoiceList::mousePressEvent(QMouseEvent* event) {
    m_rowAtPress = selectedRow();
    QListWidget::mousePressEvent(event);
}

// A release over the selected entry is a click on it; a drag that ends elsewhere still chose what it selected.
void ChoiceList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const int selected = selectedRow();
    const QListWidgetItem* under = itemAt(event->position().toPoint());
    if (selected >= 0 && ((under && row(under) == selected) || selected != m_rowAtPress)) {
        emit chosen(selected);
    }
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before) {
        emit chosen(after);
    }
}

}  // namespace tavrin::ui
