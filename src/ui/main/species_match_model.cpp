/*
 * Turns the results of a species search into popup rows. Each search replaces the whole set, and
 * labels are composed at that moment, so painting only reads stored strings. Beside its label a
 * row keeps an optional list position, whose presence decides its flags, accessible description
 * and custom roles.
 */
#include "ui/main/species_match_model.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavrin::ui {
namespace {

QString entryText(const SpeciesMatch& match, const QStringList& listTitles, const QString& unlisted) {
    QString text = QString::fromUtf8(match.listName);
    if (!match.typedName.empty()) {
        text = QString::fromUtf8(match.typedName) + QStringLiteral(" — ") + text;
    }
    // A panel without titles, such as Hatching, passes an empty list: 0 < 0 fails below and the
    // label gets no suffix.
    if (!match.pick) {
        text += QStringLiteral(" (") + unlisted + QLatin1Char(')');
    } else if (match.inSeveralLists && match.pick->list < listTitles.size()) {
        text += QStringLiteral(" (") + listTitles[match.pick->list] + QLatin1Char(')');
    }
    return text;
}

}  // namespace

SpeciesMatchModel::SpeciesMatchModel(QObject* parent) : QAbstractListModel(parent) {}

void SpeciesMatchModel::setMatches(const std::vector<SpeciesMatch>& matches, const QStringList& listTitles,
                                   const QString& unlisted) {
    // A reset makes views drop their current index, so the finder sets the current row again
    // afterwards.
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(matches.size());
    for (const SpeciesMatch& match : matches) {
        m_entries.push_back({entryText(match, listTitles, unlisted), match.pick});
    }
    endResetModel();
}

// A row out of range gives nothing, even the -1 of an invalid index, so flags() can pass
// index.row() unchecked.
std::optional<ListRow> SpeciesMatchModel::pickAt(int row) const {
    return row >= 0 && row < rowCount() ? m_entries[static_cast<std::size_t>(row)].pick : std::nullopt;
}

int SpeciesMatchModel::firstPickableRow() const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.pick; });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

// A valid parent is itself a row, and rows have no children.
int SpeciesMatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant SpeciesMatchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Entry& entry = m_entries[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return entry.text;
        case Qt::AccessibleDescriptionRole:
            //: For screen readers: a match the finder shows that no list of this calculator holds.
            return entry.pick ? QVariant() : QCoreApplication::translate("SpeciesFinder", "Cannot be picked here");
        // No pick gives an invalid variant rather than 0, which is the first list; the finder's
        // pick() relies on that difference.
        case kListRole:
            return entry.pick ? QVariant(entry.pick->list) : QVariant();
        case kRowRole:
            return entry.pick ? QVariant(entry.pick->row) : QVariant();
        default:
            return {};
    }
}

// An entry that cannot be picked is shown greyed, and the popup's cursor passes over it.
Qt::ItemFlags SpeciesMatchModel::flags(const QModelIndex& index) const {
    return pickAt(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::ItemNeverHasChildren;
}

}  // namespace tavrin::ui
