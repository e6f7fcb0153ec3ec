#include "ui/main/accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>

#include "ui/main/category_texts.h"
#include "ui/main/main_window_text.h"
#include "ui/main/selectable_result.h"

namespace tavrin::ui {

void describeControl(const ControlRow& row, QWidget* control) {
    if (row.description != nullptr) {
        control->setAccessibleDescription(categoryText(row.description, row.category));
    }
    if (row.accessibleName != nullptr) {
        control->setAccessibleName(MainWindowText::tr(row.accessibleName));
    }
    // A player copies a figure to paste it elsewhere; clicking one still runs nothing.
    if (row.role == Role::Result) {
        selectOnFirstPress(static_cast<QLabel*>(control));
    }
}

void pairWithLabel(QWidget* control, QLabel* label) {
    label->setBuddy(control);
    if (qobject_cast<QListWidget*>(control) != nullptr) {
        // This is a copy, so later changes to the label's text do not reach it.
        control->setAccessibleName(label->text());
    }
}

}  // namespace tavrin::ui
