#include "ui/help/instructions_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/help/fixed_window.h"
#include "ui/help/help_rows.h"
#include "ui/help/instructions_texts.h"
#include "ui/shared/clickable_label.h"

namespace tavrin::ui {
namespace {

namespace texts = instructions_texts;
using enum HelpLook;
using enum HelpTopic;

constexpr TwipsRect kClientArea{6480, 2985, 6855, 1815};
// Taller than the client area: the bottom of a long text is cut off, never scrolled.
constexpr TwipsRect kTextArea{3000, 120, 3735, 2895};

// Each topic label shows the text of its topic.
constexpr HelpRow kRows[] = {
    {"Label2", Title, TwipsRect{80, 75, 2775, 255},
     //: The heading over the topics; Tavrin is the program's name. Keep short: the label is 185 px wide.
     QT_TRANSLATE_NOOP("Instructions", "Tavrin Help Menu")},
    {"Label1", Topic, TwipsRect{120, 380, 1215, 255},
     //: A topic; keep short: the label is 81 px wide.
     QT_TRANSLATE_NOOP("Instructions", "General"), General},
    {"Label3", Topic, TwipsRect{120, 645, 1695, 255},
     //: A topic: choosing the game version. Keep short: the label is 113 px wide.
     QT_TRANSLATE_NOOP("Instructions", "Switching Versions"), Versions},
    {"Label4", Topic, TwipsRect{120, 880, 1695, 255},
     //: A topic; keep short: the label is 113 px wide.
     QT_TRANSLATE_NOOP("Instructions", "Calculate By Hours"), Hours},
    {"Label5", Topic, TwipsRect{120, 1080, 1575, 255},
     //: A topic; keep short: the label is 105 px wide.
     QT_TRANSLATE_NOOP("Instructions", "Calculate By Level"), Level},
    {"Label6", Topic, TwipsRect{120, 1285, 1695, 255},
     //: A topic; keep short: the label is 113 px wide.
     QT_TRANSLATE_NOOP("Instructions", "Calculate Hatching"), Hatch},
    {"Label7", Topic, TwipsRect{120, 1560, 1215, 255},
     //: A topic; keep short: the label is 81 px wide.
     QT_TRANSLATE_NOOP("Instructions", "Bug Reports"), BugReport},
    {"general", TopicText, kTextArea, texts::kGeneral, General},
    {"versions", TopicText, kTextArea, texts::kVersions, Versions},
    {"hours", TopicText, kTextArea, texts::kHours, Hours},
    {"level", TopicText, kTextArea, texts::kLevel, Level},
    {"hatch", TopicText, kTextArea, texts::kHatch, Hatch},
    {"bugreport", TopicText, kTextArea, texts::kBugReport, BugReport},
    {"Line8", Line, TwipsLine{0, 0, 6840, 0}},
    {"Line9", Line, TwipsLine{0, 1800, 6840, 1800}},
    {"Line10", Line, TwipsLine{0, 0, 0, 1800}},
    {"Line11", Line, TwipsLine{6840, 0, 6840, 1800}},
    {"Line1", Line, TwipsLine{2880, 0, 2880, 1800}},
    {"Line2", Line, TwipsLine{0, 360, 2880, 360}},
    {"Line3", Line, TwipsLine{0, 600, 2880, 600}},
    {"Line6", Line, TwipsLine{0, 860, 2880, 860}},
    {"Line7", Line, TwipsLine{0, 1520, 2880, 1520}},
};

// Each topic's text label.
using TopicTexts = std::vector<std::pair<HelpTopic, QLabel*>>;

// Shows `text`, one of the six topic texts, and hides the other five.
void showHelpTopic(const TopicTexts& texts, const QLabel* text) {
    for (const auto& [topic, each] : texts) {
        each->setVisible(each == text);
    }
}

const QLabel* textOf(const TopicTexts& texts, HelpTopic topic) {
    const auto text = std::ranges::find(texts, topic, &std::pair<HelpTopic, QLabel*>::first);
    return text == texts.end() ? nullptr : text->second;
}

}  // namespace

QWidget* makeInstructionsWindow() {
    auto* window = new QWidget(nullptr, kFixedWindowFlags);
    //: The window's title; Tavrin is the program's name.
    setUpFixedWindow(window, "instructions2", QCoreApplication::translate("Instructions", "Tavrin Instructions"),
                     kClientArea);
    const std::vector<BuiltLabel> labels = addHelpRows(window, kRows, "Instructions");
    TopicTexts texts;
    for (const BuiltLabel& built : labels) {
        if (built.row->look == TopicText) {
            texts.emplace_back(built.row->topic, built.label);
        }
    }
    for (const BuiltLabel& built : labels) {
        if (built.row->look == Topic) {
            auto* topic = static_cast<ClickableLabel*>(built.label);
            topic->setFocusPolicy(Qt::TabFocus);
            QObject::connect(topic, &ClickableLabel::clicked, window,
                             [texts, text = textOf(texts, built.row->topic)] { showHelpTopic(texts, text); });
        }
    }
    showHelpTopic(texts, textOf(texts, General));
    // The window itself holds the focus at first: no topic wears a focus frame until the user tabs to one.
    window->setFocus();
    return window;
}

}  // namespace tavrin::ui
