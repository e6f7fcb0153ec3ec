#include "ui/main/accessibility.h"

#include <QLabel>

#include "ui/main/named_control.h"

namespace tavrin::ui {
namespace {

struct Labelled {
    const char* label;
    const char* control;
};

// A text box reads its buddy's text as its name.
constexpr Labelled kInputLabels[] = {{"Label5", "Text1"}, {"Label6", "Text3"}, {"Label7", "Text4"}};

// A list reads no buddy, so it is also given its header's text as its name.
constexpr Labelled kListHeaders[] = {
    {"Label14", "List7"},  {"Label15", "List8"},  {"Label17", "List9"},  {"Label18", "List10"},
    {"Label16", "List11"}, {"Label19", "List12"}, {"Label12", "List13"},
};

struct Description {
    const char* control;
    const char* text;
};

// What the name leaves out. Result labels are named by the figure they show, so the description says what it is.
constexpr Description kDescriptions[] = {
    {"Text1", "Hours the console runs the trick"},
    {"Text3", "Experience points the Pokemon has now"},
    {"Text4", "Level the Pokemon should reach"},
    {"calhours", "Works out the experience points gained in the hours typed"},
    {"cat1", "Works out the hours to the desired level in the 600,000 EXP group"},
    {"cat2", "Works out the hours to the desired level in the 800,000 EXP group"},
    {"cat3", "Works out the hours to the desired level in the 1,000,000 EXP group"},
    {"cat4", "Works out the hours to the desired level in the 1,059,860 EXP group"},
    {"cat5", "Works out the hours to the desired level in the 1,250,000 EXP group"},
    {"cat6", "Works out the hours to the desired level in the 1,640,000 EXP group"},
    {"Option3", "Experience group of the Pokemon that need 600,000 EXP for level 100"},
    {"Option4", "Experience group of the Pokemon that need 800,000 EXP for level 100"},
    {"Option5", "Experience group of the Pokemon that need 1,000,000 EXP for level 100"},
    {"Option6", "Experience group of the Pokemon that need 1,059,860 EXP for level 100"},
    {"Option7", "Experience group of the Pokemon that need 1,250,000 EXP for level 100"},
    {"Option8", "Experience group of the Pokemon that need 1,640,000 EXP for level 100"},
    {"List7", "Species of this experience group; choosing one selects the group"},
    {"List8", "Species of this experience group; choosing one selects the group"},
    {"List9", "Species of this experience group; choosing one selects the group"},
    {"List10", "Species of this experience group; choosing one selects the group"},
    {"List11", "Species of this experience group; choosing one selects the group"},
    {"List12", "Species of this experience group; choosing one selects the group"},
    {"List13", "Choosing a species works out the hours its egg takes to hatch"},
    {"Label1", "Experience points gained"},
    {"Label4", "Hours the trick runs"},
    {"Label11", "Level reached"},
    {"Label8", "Hours of the trick to reach that level"},
    {"Label20", "Species whose egg hatches"},
    {"Label21", "Egg steps to hatch"},
    {"Label24", "Hours of the trick to hatch the egg"},
    {"themode", "Game version whose rates the calculations use"},
    {"Label32", "Opens the maker's home page in the web browser"},
};

// A player copies a figure to paste it elsewhere; clicking one still runs nothing.
constexpr const char* kResults[] = {"Label1", "Label4", "Label11", "Label8", "Label20", "Label21", "Label24"};

}  // namespace

void describeControls(QWidget* client) {
    for (const Labelled& row : kInputLabels) {
        if (auto* label = builtControl<QLabel>(client, row.label)) {
            label->setBuddy(namedControl(client, row.control));
        }
    }
    for (const Labelled& row : kListHeaders) {
        if (auto* header = builtControl<QLabel>(client, row.label)) {
            QWidget* list = namedControl(client, row.control);
            header->setBuddy(list);
            list->setAccessibleName(header->text());
        }
    }
    for (const Description& row : kDescriptions) {
        if (QWidget* control = builtControl(client, row.control)) {
            control->setAccessibleDescription(QString::fromUtf8(row.text));
        }
    }
    namedControl(client, "Image1")->setAccessibleName(QStringLiteral("Tavrin logo"));
    for (const char* name : kResults) {
        if (auto* result = builtControl<QLabel>(client, name)) {
            result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
    }
}

}  // namespace tavrin::ui
