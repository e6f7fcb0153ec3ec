#pragma once

#include <QList>
#include <optional>

#include "ui/main/main_layout.h"

class QWidget;

namespace tavrin::ui {

/** The calculator shown in the main window, chosen by the options of Frame2. */
enum class ProgramOption { ByHours, ByLevel, Hatching };

/** The calculator whose panel holds the control of `row`, or nothing for a control every calculator shows. */
std::optional<ProgramOption> panelOf(const ControlRow& row);

/** Which of the main window's controls each calculator shows, looked up once among those built in the client area. */
class ProgramPanels {
  public:
    explicit ProgramPanels(const QWidget* client);

    /** Shows the controls of `option` and hides the others, the Calculate buttons of the categories included. */
    void show(ProgramOption option) const;

    /** In the Calculate spot, shows category `category`'s button (1..6) in place of the prompt and the others. */
    void showCategoryButton(int category) const;

  private:
    using Group = QList<QWidget*>;

    Group m_hours;
    Group m_level;
    Group m_prompt;
    Group m_categoryButtons;
    Group m_species;
    Group m_hatching;
};

}  // namespace tavrin::ui
