#include "ui/main/undo_limit.h"

#include <QLineEdit>
#include <algorithm>

namespace tavrin::ui {
namespace {

constexpr qsizetype kEditedCharactersKept = 1000;

// The characters removed and inserted by an edit that replaced one stretch of `before` to give `after`.
qsizetype editedCharacters(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype same = 0;
    while (same < shorter && before[same] == after[same]) {
        ++same;
    }
    for (qsizetype end = 1; same < shorter && before[before.size() - end] == after[after.size() - end]; ++end) {
        ++same;
    }
    return before.size() + after.size() - 2 * same;
}

class UndoLimit : public QObject {
  public:
    explicit UndoLimit(QLineEdit* box) : QObject(box), m_box(box), m_text(box->text()) {
        connect(box, &QLineEdit::textChanged, this, &UndoLimit::count);
    }

  private:
    void count(const QString& text) {
        m_edited += editedCharacters(m_text, text);
        m_text = text;
        if (m_edited >= kEditedCharactersKept && !m_startPending) {
            m_startPending = true;
            // Once the box has finished handling the edit that reached the limit.
            QMetaObject::invokeMethod(this, &UndoLimit::startAfresh, Qt::QueuedConnection);
        }
    }

    // A text set from code starts the history afresh and selects nothing, with the cursor at the end.
    void startAfresh() {
        m_startPending = false;
        m_edited = 0;
        const int cursor = m_box->cursorPosition();
        const int start = m_box->selectionStart();
        const int length = m_box->selectionLength();
        m_box->setText(m_box->text());
        if (start < 0) {
            m_box->setCursorPosition(cursor);
        } else if (cursor == start) {
            m_box->setSelection(start + length, -length);
        } else {
            m_box->setSelection(start, length);
        }
    }

    QLineEdit* m_box;
    QString m_text;
    qsizetype m_edited = 0;
    bool m_startPending = false;
};

}  // namespace

void limitUndoHistory(QLineEdit* box) {
    new UndoLimit(box);
}

}  // namespace tavrin::ui
