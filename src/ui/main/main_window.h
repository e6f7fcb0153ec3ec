#pragma once

#include <QLocale>
#include <QMainWindow>
#include <array>
#include <optional>
#include <string>

#include "tavrin/core.h"
#include "ui/main/number_format_from_locale.h"
#include "ui/main/program_panels.h"

class QAction;
class QButtonGroup;

namespace tavrin::ui {

/**
 * The window `Tavrin`: the three calculators, the version menu and the Help menu. The controls are the state;
 * the hidden intermediate values are plain data here. Number texts are read and written in `format`.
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
    void buildPanel(ProgramOption panel);
    bool isBuilt(ProgramOption panel) const;
    void fillSpeciesLists();
    void fillHatchList();
    void connectControls();
    void connectByLevelControls();
    void connectHatchList();
    void setTabOrderOfControls();
    void placeClientArea();

    void calculateByHours();
    void calculateByLevel(int category);
    void calculateHatching(int hatchRow);
    void updateRequiredExp();
    void selectProgramOption(ProgramOption option);
    void selectCategory(int category);
    void clearCategory();
    void chooseSpecies(int category);
    void selectGameVersion(GameVersion version);

    GameVersion gameVersion() const;
    void apply(const CalcOutcome& outcome);
    QString text(const char* name) const;
    template <class Widget>
    Widget* control(const char* name) const;

    NumberFormat m_format;
    RequiredExp m_requiredExp = initExperienceTables();  // the value boxes levelvalue to levelvalue6
    std::string m_minutes = "0";                         // Text2
    QWidget* m_client = nullptr;
    std::optional<ProgramPanels> m_panels;  // once the controls exist
    std::array<bool, 3> m_built{};          // by ProgramOption: whether its panel is built
    QButtonGroup* m_programOptions = nullptr;
    QButtonGroup* m_categories = nullptr;
    QAction* m_fireRed = nullptr;
    QAction* m_ruby = nullptr;
};

}  // namespace tavrin::ui
