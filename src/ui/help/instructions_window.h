#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "ui/help/help_rows.h"

class QLabel;

namespace tavrin::ui {

class ClickableLabel;

/** The help window: six topic labels on the left, the text of one topic at a time on the right. */
class InstructionsWindow : public QWidget {
  public:
    /** Built parentless in its initial layout, with the "General" text showing. */
    InstructionsWindow();

    /** Shows `text`, one of the six topic texts, and hides the other five. */
    void showHelpTopic(const QLabel* text);

  private:
    const QLabel* textOf(HelpTopic topic) const;
    void bindTopic(ClickableLabel* topic, const QLabel* text);

    std::vector<std::pair<HelpTopic, QLabel*>> m_texts;
};

}  // namespace tavrin::ui
