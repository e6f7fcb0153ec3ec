#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace tavrin::ui {

/** The help window: six topic labels on the left, the text of one topic at a time on the right. */
class InstructionsWindow : public QWidget {
  public:
    /** Built parentless in its initial layout, with the "General" text showing. */
    InstructionsWindow();

    /** Shows `text`, one of the six topic texts, and hides the other five. */
    void showHelpTopic(const QLabel* text);

  private:
    void bindTopics();

    std::vector<QLabel*> texts_;
};

}  // namespace tavrin::ui
