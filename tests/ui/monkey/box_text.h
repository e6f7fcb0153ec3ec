#pragma once

#include <QString>
#include <utility>

/**
 * What a single-line text box holds after the keys a user presses in it: a cursor, a selection made by select-all,
 * and a limit on its length. Each edit says whether it changed the text.
 */
class BoxText {
  public:
    BoxText(QString text, int maxLength) : m_text(std::move(text)), m_cursor(m_text.size()), m_maxLength(maxLength) {}

    const QString& text() const { return m_text; }

    void selectAll();
    void home();
    void end();

    /** Typed or pasted at the cursor, in place of the selection; what goes past the length limit is dropped. */
    bool insert(const QString& typed);

    /** Removes the selection, or else the character before the cursor. */
    bool backspace();

    /** Removes the selection, if any; Delete is pressed here only over a selection or at the end. */
    bool deleteForward();

  private:
    bool removeSelection();

    QString m_text;
    qsizetype m_cursor;
    qsizetype m_anchor = -1;  // the selection's other end, or -1 for none
    int m_maxLength;
};
