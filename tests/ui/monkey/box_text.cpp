#include "box_text.h"

#include <algorithm>
#include <cstdlib>

void BoxText::selectAll() {
    m_anchor = m_text.isEmpty() ? -1 : 0;
    m_cursor = m_text.size();
}

void BoxText::home() {
    m_anchor = -1;
    m_cursor = 0;
}

void BoxText::end() {
    m_anchor = -1;
    m_cursor = m_text.size();
}

bool BoxText::insert(const QString& typed) {
    const bool removed = removeSelection();
    const QString kept = typed.left(std::max<qsizetype>(0, m_maxLength - m_text.size()));
    m_text.insert(m_cursor, kept);
    m_cursor += kept.size();
    return removed || !kept.isEmpty();
}

// A character outside the Basic Multilingual Plane is two code units, and goes as one.
bool BoxText::backspace() {
    if (removeSelection()) {
        return true;
    }
    if (m_cursor == 0) {
        return false;
    }
    const bool pair =
        m_cursor >= 2 && m_text.at(m_cursor - 1).isLowSurrogate() && m_text.at(m_cursor - 2).isHighSurrogate();
    const qsizetype length = pair ? 2 : 1;
    m_cursor -= length;
    m_text.remove(m_cursor, length);
    return true;
}

bool BoxText::deleteForward() {
    Q_ASSERT(m_anchor >= 0 || m_cursor == m_text.size());
    return removeSelection();
}

bool BoxText::removeSelection() {
    if (m_anchor < 0) {
        return false;
    }
    const qsizetype from = std::min(m_anchor, m_cursor);
    m_text.remove(from, std::abs(m_cursor - m_anchor));
    m_cursor = from;
    m_anchor = -1;
    return true;
}
