#include "ui/main/program_panels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <string_view>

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

QList<QWidget*> controls(const QWidget* client, Names names) {
    QList<QWidget*> found;
    for (const char* name : names) {
        if (QWidget* control = builtControl(client, name)) {
            found.append(control);
        }
    }
    return found;
}

bool among(std::initializer_list<Names> groups, std::string_view name) {
    return std::ranges::any_of(groups, [name](Names group) {
        return std::ranges::any_of(group, [name](const char* member) { return member == name; });
    });
}

void setShown(const QList<QWidget*>& group, bool shown) {
    for (QWidget* control : group) {
        control->setVisible(shown);
    }
}

// A hidden control's place is repainted at the next paint, a shown control only once the event loop delivers the
// update its showing posted. Delivered now, both go into one pass: otherwise a control shown where another was
// hidden is drawn twice, at the button's own immediate repaint and again from the event loop.
void repaintInOnePass() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

}  // namespace

std::optional<ProgramOption> panelOf(const ControlRow& row) {
    const std::string_view name = row.frame ? row.frame : row.name;  // a framed control goes with its frame
    if (among({kHoursGroup}, name)) {
        return ProgramOption::ByHours;
    }
    if (among({kLevelGroup, kPrompt, kCategoryButtons, kSpeciesGroup}, name)) {
        return ProgramOption::ByLevel;
    }
    if (among({kHatchGroup}, name)) {
        return ProgramOption::Hatching;
    }
    return std::nullopt;
}

ProgramPanels::ProgramPanels(const QWidget* client)
    : m_hours(controls(client, kHoursGroup)),
      m_level(controls(client, kLevelGroup)),
      m_prompt(controls(client, kPrompt)),
      m_categoryButtons(controls(client, kCategoryButtons)),
      m_species(controls(client, kSpeciesGroup)),
      m_hatching(controls(client, kHatchGroup)) {}

void ProgramPanels::show(ProgramOption option) const {
    const bool byLevel = option == ProgramOption::ByLevel;
    setShown(m_hours, option == ProgramOption::ByHours);
    setShown(m_level, byLevel);
    setShown(m_prompt, byLevel);
    setShown(m_categoryButtons, false);
    setShown(m_species, byLevel);
    setShown(m_hatching, option == ProgramOption::Hatching);
    repaintInOnePass();
}

void ProgramPanels::showCategoryButton(int category) const {
    setShown(m_prompt, false);
    for (qsizetype i = 0; i < m_categoryButtons.size(); ++i) {
        m_categoryButtons[i]->setVisible(i + 1 == category);
    }
    repaintInOnePass();
}

}  // namespace tavrin::ui
