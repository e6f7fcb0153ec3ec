#include "ui/main/program_panels.h"

#include <QWidget>
#include <initializer_list>

#include "ui/main/named_control.h"

namespace tavrin::ui {
namespace {

using Names = std::initializer_list<const char*>;

constexpr Names kHoursGroup = {"Text1", "Label1", "Label2", "Label3", "Label4", "Label5", "calhours"};
constexpr Names kLevelGroup = {"Frame1", "Text3",  "Text4",   "Label6", "Label7",
                               "Label8", "Label9", "Label10", "Label11"};
constexpr Names kPrompt = {"Label13"};
constexpr Names kCategoryButtons = {"cat1", "cat2", "cat3", "cat4", "cat5", "cat6"};
constexpr Names kSpeciesGroup = {"List7",   "List8",   "List9",   "List10",  "List11",  "List12",
                                 "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};
constexpr Names kHatchGroup = {"List13", "Label12", "Label20", "Label21", "Label22", "Label23", "Label24"};

void setShown(QWidget* client, Names names, bool shown) {
    for (const char* name : names) {
        namedControl(client, name)->setVisible(shown);
    }
}

}  // namespace

void showProgramPanel(QWidget* client, ProgramOption option) {
    const bool byLevel = option == ProgramOption::ByLevel;
    setShown(client, kHoursGroup, option == ProgramOption::ByHours);
    setShown(client, kLevelGroup, byLevel);
    setShown(client, kPrompt, byLevel);
    setShown(client, kCategoryButtons, false);
    setShown(client, kSpeciesGroup, byLevel);
    setShown(client, kHatchGroup, option == ProgramOption::Hatching);
}

void showCategoryButton(QWidget* client, int category) {
    setShown(client, kPrompt, false);
    int k = 1;
    for (const char* name : kCategoryButtons) {
        namedControl(client, name)->setVisible(k++ == category);
    }
}

}  // namespace tavrin::ui
