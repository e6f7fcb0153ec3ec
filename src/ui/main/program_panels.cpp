#include "ui/main/program_panels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tavrin::ui {
namespace {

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

void ProgramPanels::add(const ControlRow& row, QWidget* control) {
    if (!row.panel || row.inFrame) {  // a framed control shows and hides with its frame
        return;
    }
    if (row.role == Role::CalculateByLevel) {
        m_categoryButtons[static_cast<std::size_t>(row.category - 1)] = control;
    } else if (row.role == Role::Prompt) {
        m_prompt.append(control);
    } else {
        m_panels[static_cast<std::size_t>(*row.panel)].append(control);
    }
}

void ProgramPanels::show(ProgramOption option) const {
    for (std::size_t panel = 0; panel < m_panels.size(); ++panel) {
        setShown(m_panels[panel], panel == static_cast<std::size_t>(option));
    }
    setShown(m_prompt, option == ProgramOption::ByLevel);
    for (QWidget* button : m_categoryButtons) {
        if (button != nullptr) {
            button->setVisible(false);
        }
    }
    repaintInOnePass();
}

void ProgramPanels::showCategoryButton(int category) const {
    setShown(m_prompt, false);
    for (std::size_t k = 1; k <= m_categoryButtons.size(); ++k) {
        m_categoryButtons[k - 1]->setVisible(static_cast<int>(k) == category);
    }
    repaintInOnePass();
}

}  // namespace tavrin::ui
