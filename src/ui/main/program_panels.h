#pragma once

#include <QList>
#include <array>

#include "tavrin/experience_tables.h"
#include "ui/main/control_table.h"

class QWidget;

namespace tavrin::ui {

/** Which of the main window's controls each calculator shows, taken from their rows as they are built. */
class ProgramPanels {
  public:
    /** Takes in the `control` of `row`: a calculator's own control, unless a frame or no calculator holds it. */
    void add(const ControlRow& row, QWidget* control);

    /** Shows the controls of `option` and hides the others, the Calculate buttons of the categories included. */
    void show(ProgramOption option) const;

    /** In the Calculate spot, shows category `category`'s button (1..6) in place of the prompt and the others. */
    void showCategoryButton(int category) const;

  private:
    using Group = QList<QWidget*>;

    std::array<Group, kProgramOptionCount> m_panels;  // by ProgramOption, without the Calculate spot's controls
    Group m_prompt;
    std::array<QWidget*, kCategoryCount> m_categoryButtons{};
};

}  // namespace tavrin::ui
