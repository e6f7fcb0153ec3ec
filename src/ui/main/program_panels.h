#pragma once

class QWidget;

namespace tavrin::ui {

/** The calculator shown in the main window, chosen by the options of Frame2. */
enum class ProgramOption { ByHours, ByLevel, Hatching };

/** Shows the controls of `option` in `client` and hides the others, the Calculate buttons of the categories included.
 */
void showProgramPanel(QWidget* client, ProgramOption option);

/** In the Calculate spot, shows category `category`'s button (1..6) in place of the prompt and the other buttons. */
void showCategoryButton(QWidget* client, int category);

}  // namespace tavrin::ui
