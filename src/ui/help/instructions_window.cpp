#include "ui/help/instructions_window.h"

#include <QLabel>
#include <string_view>
#include <utility>
#include <variant>

#include "ui/help/fixed_window.h"
#include "ui/help/instructions_texts.h"
#include "ui/help/white_line.h"
#include "ui/shared/clickable_label.h"
#include "ui/shared/look.h"
#include "ui/shared/whole_text_tip.h"

namespace tavrin::ui {
namespace {

namespace texts = instructions_texts;

enum class Role { Title, Topic, TopicText, Line };

struct Row {
    const char* name;
    Role role;
    std::variant<TwipsRect, TwipsLine> place;
    std::string_view caption;
};

constexpr TwipsRect kClientArea{6480, 2985, 6855, 1815};
// Taller than the client area: the bottom of a long text is cut off, never scrolled.
constexpr TwipsRect kTextArea{3000, 120, 3735, 2895};

const Row kLayout[] = {
    {"Label2", Role::Title, TwipsRect{80, 75, 2775, 255}, "Tavrin Help Menu"},
    {"Label1", Role::Topic, TwipsRect{120, 380, 1215, 255}, "General"},
    {"Label3", Role::Topic, TwipsRect{120, 645, 1695, 255}, "Switching Versions"},
    {"Label4", Role::Topic, TwipsRect{120, 880, 1695, 255}, "Calculate By Hours"},
    {"Label5", Role::Topic, TwipsRect{120, 1080, 1575, 255}, "Calculate By Level"},
    {"Label6", Role::Topic, TwipsRect{120, 1285, 1695, 255}, "Calculate Hatching"},
    {"Label7", Role::Topic, TwipsRect{120, 1560, 1215, 255}, "Bug Reports"},
    {"general", Role::TopicText, kTextArea, texts::kGeneral},
    {"versions", Role::TopicText, kTextArea, texts::kVersions},
    {"hours", Role::TopicText, kTextArea, texts::kHours},
    {"level", Role::TopicText, kTextArea, texts::kLevel},
    {"hatch", Role::TopicText, kTextArea, texts::kHatch},
    {"bugreport", Role::TopicText, kTextArea, texts::kBugReport},
    {"Line8", Role::Line, TwipsLine{0, 0, 6840, 0}, {}},
    {"Line9", Role::Line, TwipsLine{0, 1800, 6840, 1800}, {}},
    {"Line10", Role::Line, TwipsLine{0, 0, 0, 1800}, {}},
    {"Line11", Role::Line, TwipsLine{6840, 0, 6840, 1800}, {}},
    {"Line1", Role::Line, TwipsLine{2880, 0, 2880, 1800}, {}},
    {"Line2", Role::Line, TwipsLine{0, 360, 2880, 360}, {}},
    {"Line3", Role::Line, TwipsLine{0, 600, 2880, 600}, {}},
    {"Line6", Role::Line, TwipsLine{0, 860, 2880, 860}, {}},
    {"Line7", Role::Line, TwipsLine{0, 1520, 2880, 1520}, {}},
};

// Which text each topic label shows.
const std::pair<const char*, const char*> kTopics[] = {
    {"Label1", "general"}, {"Label3", "versions"}, {"Label4", "hours"},
    {"Label5", "level"},   {"Label6", "hatch"},    {"Label7", "bugreport"},
};

QLabel* addLabel(QWidget* window, const Row& row) {
    const QString caption = QString::fromUtf8(row.caption);
    QLabel* label = row.role == Role::Topic ? new ClickableLabel(caption, window) : new QLabel(caption, window);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(twipsRect(std::get<TwipsRect>(row.place)));
    applyLabelLook(label);
    if (row.role == Role::Title) {
        label->setFont(arialFont(9.75, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    label->setWordWrap(row.role == Role::TopicText);
    if (row.role != Role::TopicText) {  // the texts wrap, and are cut off below by design
        showWholeTextWhenClipped(label);
    }
    return label;
}

template <typename Label = QLabel>
Label* childLabel(const QWidget* window, const char* name) {
    return window->findChild<Label*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

InstructionsWindow::InstructionsWindow() : QWidget(nullptr, kFixedWindowFlags) {
    setUpFixedWindow(this, "instructions2", QStringLiteral("Tavrin Instructions"), kClientArea);
    for (const Row& row : kLayout) {
        if (row.role == Role::Line) {
            addWhiteLine(this, row.name, std::get<TwipsLine>(row.place));
        } else if (QLabel* label = addLabel(this, row); row.role == Role::TopicText) {
            texts_.push_back(label);
        }
    }
    bindTopics();
    showHelpTopic(childLabel(this, "general"));
    // The window itself holds the focus at first: no topic wears a focus frame until the user tabs to one.
    setFocus();
}

void InstructionsWindow::showHelpTopic(const QLabel* text) {
    for (QLabel* each : texts_) {
        each->setVisible(each == text);
    }
}

void InstructionsWindow::bindTopics() {
    for (const auto& [topic, text] : kTopics) {
        auto* topicLabel = childLabel<ClickableLabel>(this, topic);
        topicLabel->setFocusPolicy(Qt::TabFocus);
        const QLabel* textLabel = childLabel(this, text);
        connect(topicLabel, &ClickableLabel::clicked, this, [this, textLabel] { showHelpTopic(textLabel); });
    }
}

}  // namespace tavrin::ui
