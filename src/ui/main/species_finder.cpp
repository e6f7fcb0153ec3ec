#include "ui/main/species_finder.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "tavrin/experience_tables.h"
#include "ui/main/category_texts.h"
#include "ui/main/species_match_model.h"

namespace tavrin::ui {
namespace {

constexpr int kVisibleMatches = 8;
// Room for a name in another language beside the list's, "Kapoera — Hitmontop", however narrow the field.
constexpr int kPopupCharacters = 30;
// Far more than the longest name in any language; a long paste is cut there rather than searched and kept for undo.
constexpr int kMaxTyped = 100;
// Room for what is typed beside the note that nothing matches.
constexpr int kTypedCharacters = 6;

// Named only where a species stands in several lists: by level, by the group's total at level 100 as the headers are.
QStringList listTitles(SpeciesPanel panel) {
    QStringList titles;
    if (panel == SpeciesPanel::ByLevel) {
        for (int k = 1; k <= kCategoryCount; ++k) {
            titles << categoryText(kCategoryHeading, k);
        }
    }
    return titles;
}

QString unlistedNote(SpeciesPanel panel) {
    //: Beside a species found that the hatch list does not hold.
    return panel == SpeciesPanel::Hatching ? QCoreApplication::translate("SpeciesFinder", "not in the list")
                                           //: Beside a species found that no experience group's list holds.
                                           : QCoreApplication::translate("SpeciesFinder", "not in the lists");
}

// Shown where the field has room, when it is shown: made at first use, the text would miss the translation.
QString noMatchNote() {
    //: Said at the right end of the find field, beside what was typed, when no name matches it.
    return QCoreApplication::translate("SpeciesFinder", "No species matches");
}

// The popup's height less what shows part of a row: the completer allows room for a thicker frame than the style's,
// and cuts the popup where the screen ends. A popup above the field keeps its lower edge against it.
void endOnWholeRow(QListView* list, const QWidget* field) {
    const int rowHeight = list->sizeHintForRow(0);
    const QScrollBar* across = list->horizontalScrollBar();
    const int frame = 2 * list->frameWidth() + (across->isVisible() ? across->height() : 0);
    const int rows = rowHeight > 0 ? (list->height() - frame) / rowHeight : 0;
    if (rows == 0) {
        return;  // no room for one row; the cut one beats none
    }
    QRect place = list->geometry();
    const bool above = place.top() < field->mapToGlobal(QPoint(0, 0)).y();
    const int bottom = place.bottom();
    place.setHeight(rows * rowHeight + frame);
    if (above) {
        place.moveBottom(bottom);
    }
    list->setGeometry(place);
}

}  // namespace

SpeciesFinder::SpeciesFinder(QWidget* parent) : SpeciesFinder(std::nullopt, parent) {}

SpeciesFinder::SpeciesFinder(std::optional<NameLanguage> shownNames, QWidget* parent)
    : QLineEdit(parent), m_shownNames(shownNames) {
    //: The find field's name and its grey hint while empty, in a field about 150 px wide.
    const QString name = QCoreApplication::translate("SpeciesFinder", "Find a species");
    setAccessibleName(name);
    setMaxLength(kMaxTyped);
    setPlaceholderText(name);
    hide();
    connect(this, &QLineEdit::textChanged, this, &SpeciesFinder::find);
}

void SpeciesFinder::open(SpeciesPanel panel) {
    m_panel = panel;
    buildPopup();
    popup()->setFont(font());  // a window of its own, it would not take the field's
    // setText, not clear(): clearing is an edit that undo keeps, and each opening's typing with it, for the life of
    // the window.
    setText(QString());
    find(QString());
    show();
    raise();
    setFocus(Qt::ShortcutFocusReason);
}

QAbstractItemView* SpeciesFinder::popup() const {
    return m_completer ? m_completer->popup() : nullptr;
}

// Not built before the field is first opened, so that a window holding the field starts no slower.
void SpeciesFinder::buildPopup() {
    if (m_completer) {
        return;
    }
    m_matches = new SpeciesMatchModel(this);
    m_completer = new QCompleter(m_matches, this);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setWrapAround(false);  // so that an arrow key never leaves the popup without a current entry
    m_completer->setMaxVisibleItems(kVisibleMatches);
    // Not the field's completer: the field would take each highlighted entry as its text.
    m_completer->setWidget(this);
    auto* list = qobject_cast<QListView*>(m_completer->popup());
    list->setUniformItemSizes(true);
    //: For screen readers: the list of species whose names match what was typed.
    list->setAccessibleName(QCoreApplication::translate("SpeciesFinder", "Species found"));
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this, &SpeciesFinder::pick);
}

const SpeciesSearch& SpeciesFinder::search() {
    auto& search = m_searches[static_cast<std::size_t>(m_panel)];
    if (!search) {
        search = std::make_unique<const SpeciesSearch>(m_panel, m_shownNames);
    }
    return *search;
}

void SpeciesFinder::find(const QString& typed) {
    if (!m_completer) {
        return;
    }
    const QByteArray utf8 = typed.toUtf8();
    const std::vector<SpeciesMatch> matches = search().find({utf8.constData(), static_cast<std::size_t>(utf8.size())});
    m_matches->setMatches(matches, listTitles(m_panel), unlistedNote(m_panel));
    showNoMatch(matches.empty() && !typed.trimmed().isEmpty());
    if (matches.empty()) {
        popup()->hide();
    } else {
        showPopup();
    }
}

// Below the field, at least as wide, with the first entry that can be picked current, which Enter picks. Measuring
// every entry would take longer than the search.
void SpeciesFinder::showPopup() {
    if (m_matches->rowCount() == 0) {
        return;
    }
    auto* list = static_cast<QListView*>(popup());
    const int popupWidth = std::max(width(), list->fontMetrics().averageCharWidth() * kPopupCharacters);
    m_completer->complete(QRect(0, 0, popupWidth, height()));
    endOnWholeRow(list, this);
    const int first = m_matches->firstPickableRow();
    list->setCurrentIndex(first >= 0 ? m_completer->completionModel()->index(first, 0) : QModelIndex());
}

// Said in the field itself, at its right end, and to a screen reader as the field's description.
void SpeciesFinder::showNoMatch(bool noMatch) {
    if (noMatch == m_noMatch) {
        return;
    }
    m_noMatch = noMatch;
    const QString note = noMatchNote();
    const int noteWidth = fontMetrics().horizontalAdvance(note) + fontMetrics().averageCharWidth();
    const int room = std::max(0, width() - fontMetrics().averageCharWidth() * kTypedCharacters);
    setTextMargins(0, 0, noMatch ? std::min(noteWidth, room) : 0, 0);
    setAccessibleDescription(noMatch ? note : QString());
    update();
}

void SpeciesFinder::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_noMatch) {
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QRect note = contents.adjusted(contents.width() - textMargins().right(), 0, 0, 0);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(note, Qt::AlignRight | Qt::AlignVCenter,
                     fontMetrics().elidedText(noMatchNote(), Qt::ElideRight, note.width()));
}

void SpeciesFinder::keyPressEvent(QKeyEvent* event) {
    const bool popupShown = popup() && popup()->isVisible();
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (popupShown) {
                pick(popup()->currentIndex());
            }
            event->accept();
            return;
        case Qt::Key_Escape:
            emit cancelled();
            shut();
            event->accept();
            return;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
            if (!popupShown && m_matches && m_matches->rowCount() > 0) {
                showPopup();
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QLineEdit::keyPressEvent(event);
}

// Leaving the field closes it, as a click elsewhere closes a menu; a popup of its own, or another window taking the
// focus for a while, does not.
void SpeciesFinder::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason && isVisible()) {
        shut();
    }
}

void SpeciesFinder::pick(const QModelIndex& index) {
    const QVariant list = index.data(SpeciesMatchModel::kListRole);
    if (!list.isValid()) {
        return;  // no entry, or a species in no list
    }
    emit picked(list.toInt(), index.data(SpeciesMatchModel::kRowRole).toInt());
    shut();
}

void SpeciesFinder::shut() {
    if (m_completer) {
        m_completer->popup()->hide();
    }
    hide();
}

}  // namespace tavrin::ui
