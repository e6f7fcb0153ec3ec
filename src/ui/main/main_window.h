#pragma once

#include <QLocale>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "tavrin/core.h"
#include "ui/main/control_table.h"
#include "ui/main/number_format_from_locale.h"
#include "ui/main/program_panels.h"
#include "ui/main/species_naming.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;

namespace tavrin::ui {

class ChoiceList;
class SpeciesFinder;

/**
 * The window `Tavrin`: the three calculators, the version menu and the Help menu, built from the rows of
 * mainControls(). The controls are the state; the hidden intermediate values are plain data here. Number texts
 * are read and written in `format`; the species are named and sorted in interfaceLanguage() as it is when the
 * window is made.
 */
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(NumberFormat format = numberFormatFromLocale(QLocale::system()), QWidget* parent = nullptr);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildHelpMenu();
    void buildPanel(std::optional<ProgramOption> panel);
    bool isBuilt(ProgramOption panel) const;
    void attach(const ControlRow& row, QWidget* control);
    void fillSpeciesList(ChoiceList* list, int category);
    void fillHatchList(ChoiceList* list);
    void setTabOrderOfControls();
    void placeClientArea();

    void calculateByHours();
    void calculateByLevel(int category);
    void calculateHatching(int shownRow);
    void updateRequiredExp();
    void selectProgramOption(ProgramOption option);
    void selectCategory(int category);
    void clearCategory();
    void chooseSpecies(int category);
    void selectGameVersion(GameVersion version);
    void findSpecies();
    void chooseFound(int list, int coreRow);
    void endFinding();

    GameVersion gameVersion() const;
    void apply(const CalcOutcome& outcome);

    NumberFormat m_format;
    SpeciesNaming m_naming;
    RequiredExp m_requiredExp = initExperienceTables();  // each category's experience at the desired level
    QWidget* m_client = nullptr;                         // painted in eventFilter, as the logo is
    QWidget* m_logoView = nullptr;
    QPixmap m_logo;  // the bitmap that suits the logo's screen, made at its first paint
    ProgramPanels m_panels;
    std::array<bool, kProgramOptionCount> m_built{};           // by ProgramOption: whether its panel is built
    std::vector<std::pair<std::size_t, QWidget*>> m_tabStops;  // the built controls, by Tab place
    QButtonGroup* m_programOptions = nullptr;
    QButtonGroup* m_categories = nullptr;
    QAction* m_fireRed = nullptr;
    QAction* m_ruby = nullptr;

    // The controls the code reaches, each taken from its row as it is built; null until then.
    QLineEdit* m_hours = nullptr;
    QLineEdit* m_currentExp = nullptr;
    QLineEdit* m_desiredLevel = nullptr;
    QLabel* m_gameVersionLabel = nullptr;
    std::array<ChoiceList*, kCategoryCount> m_speciesLists{};
    std::array<ShownSpeciesList, kCategoryCount> m_shownSpecies;  // the order of each, from when it is filled
    ChoiceList* m_hatchList = nullptr;
    ShownSpeciesList m_shownHatchList;
    std::array<QLabel*, kControlCount> m_results{};           // by Control: the label of each figure shown
    std::vector<std::pair<QLabel*, QString>> m_hatchResults;  // with their first texts, put back by a version switch

    SpeciesFinder* m_finder = nullptr;       // made on the first Ctrl+F
    QPointer<QWidget> m_focusBeforeFinding;  // where Esc gives the focus back
};

}  // namespace tavrin::ui
