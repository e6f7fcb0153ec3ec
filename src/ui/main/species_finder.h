#pragma once

#include <QLineEdit>
#include <array>
#include <memory>
#include <optional>

#include "tavrin/species_search.h"

class QAbstractItemView;
class QCompleter;
class QModelIndex;

namespace tavrin::ui {

class SpeciesMatchModel;

/**
 * The field "Find a species": a species' name typed in any of the names' languages lists the matching species in a
 * popup as they are typed, best first. Enter picks the first that can be picked; the arrow keys or a click pick
 * another. Species that the panel's lists lack are shown greyed and cannot be picked. Hidden until opened; it hides
 * again on a pick, on Esc and when the focus leaves it.
 */
class SpeciesFinder : public QLineEdit {
    Q_OBJECT
  public:
    explicit SpeciesFinder(QWidget* parent = nullptr);

    /** A field for lists that show each species by its name in `shownNames`, or as the core spells it. */
    explicit SpeciesFinder(std::optional<NameLanguage> shownNames, QWidget* parent = nullptr);

    /** Shows the field where it is placed, empty and with the focus, finding entries of `panel`'s lists. */
    void open(SpeciesPanel panel);

    /** The popup that lists the matches; it exists once the field has been opened. */
    QAbstractItemView* popup() const;

  signals:
    /**
     * The user picked row `row` of list `list` of the panel (both from 0; by level, list k - 1 is category k's), the
     * row counted in the core's order of the list.
     * Emitted before the field hides, so that the focus can move to the list first.
     */
    void picked(int list, int row);

    /** The user closed the field with Esc; emitted before it hides, so that the focus can go back first. */
    void cancelled();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void buildPopup();
    const SpeciesSearch& search();
    void find(const QString& typed);
    void showPopup();
    void showNoMatch(bool noMatch);
    void pick(const QModelIndex& index);
    void shut();

    std::optional<NameLanguage> m_shownNames;
    SpeciesPanel m_panel = SpeciesPanel::ByLevel;
    std::array<std::unique_ptr<const SpeciesSearch>, 2> m_searches;  // by SpeciesPanel, each built when first opened
    SpeciesMatchModel* m_matches = nullptr;
    QCompleter* m_completer = nullptr;
    bool m_noMatch = false;
};

}  // namespace tavrin::ui
