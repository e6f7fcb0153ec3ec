#include "ui/main/choice_list.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QtMath>

#include "ui/shared/set_line.h"

namespace tavrin::ui {
namespace {

// Rows one line of the list's own font high, whatever font draws the entries: a fallback's taller line, Noto
// CJK's for kana, would show fewer rows than the list was drawn for, and the last cut. Its kana fit the line whole.
// Set in such a taller line, the text fills its row from the top: where the list's lower edge cuts the row, the
// marks above the kana would show, and read as a cut row, so that row shows no text.
class OneLineRows : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(qCeil(QFontMetricsF(option.font).height()));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view && !view->viewport()->rect().contains(option.rect) && cutRowLineHeight(row) > option.rect.height()) {
            row.text.clear();
        }
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, option.widget);
    }

  private:
    // Measured once for each text in the list's font: the cut rows are painted again at every switch and scroll.
    qreal cutRowLineHeight(const QStyleOptionViewItem& row) const {
        if (row.font != m_measuredFont) {
            m_lineHeights.clear();
            m_measuredFont = row.font;
        }
        const auto known = m_lineHeights.constFind(row.text);
        return known != m_lineHeights.constEnd() ? *known
                                                 : *m_lineHeights.insert(row.text, setLineHeight(row.text, row.font));
    }

    mutable QFont m_measuredFont;
    mutable QHash<QString, qreal> m_lineHeights;
};

}  // namespace

ChoiceList::ChoiceList(QWidget* parent) : QListWidget(parent), m_rows(new OneLineRows(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One line of one font each: measuring the first entry spares measuring every entry on each layout and paint.
    setUniformItemSizes(true);
}

// Handed out here rather than through setItemDelegate, which would swap out the default delegate's connections
// matched by their signatures' text, at more cost than filling the list.
QAbstractItemDelegate* ChoiceList::itemDelegateForIndex(const QModelIndex& /*index*/) const {
    return m_rows;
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
