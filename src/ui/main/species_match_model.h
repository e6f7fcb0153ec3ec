#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <optional>
#include <vector>

#include "tavrin/species_search.h"

namespace tavrin::ui {

/**
 * The species a search found, one entry per row as the finder's popup lists them: "Bisasam — Bulbasaur", naming the
 * list where the species has entries in several, and saying so for a species in no list, which cannot be picked.
 */
class SpeciesMatchModel : public QAbstractListModel {
    Q_OBJECT
  public:
    /** The data of a row that picking it chooses: the list and the row in it (ints), invalid where none. */
    static constexpr int kListRole = Qt::UserRole;
    static constexpr int kRowRole = Qt::UserRole + 1;

    explicit SpeciesMatchModel(QObject* parent = nullptr);

    /**
     * Lists `matches` in their order. `listTitles` names the panel's lists, by list, and `unlisted` says that a
     * species stands in none of them.
     */
    void setMatches(const std::vector<SpeciesMatch>& matches, const QStringList& listTitles, const QString& unlisted);

    /** The entry that picking `row` chooses, or nothing for a species in no list. */
    std::optional<ListRow> pickAt(int row) const;

    /** The first row that can be picked, or -1. */
    int firstPickableRow() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Entry {
        QString text;
        std::optional<ListRow> pick;
    };

    std::vector<Entry> m_entries;
};

}  // namespace tavrin::ui
