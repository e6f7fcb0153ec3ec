#include "ui/main/control_builder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "ui/main/choice_list.h"
#include "ui/main/control_content.h"
#include "ui/main/undo_limit.h"
#include "ui/shared/clickable_label.h"
#include "ui/shared/look.h"
#include "ui/shared/site_settings.h"

namespace tavrin::ui {
namespace {

// Far more than any number typed needs. Qt's own limit, 32,767, let one paste cost the undo history a megabyte and
// more, for as long as the window was open.
constexpr int kTextBoxMaxLength = 1000;

// Opaque and transparent controls look alike: the opaque ones paint the window colour themselves.
void paintWhiteOnBlue(QWidget* widget, const ControlRow& row) {
    applyLabelLook(widget);
    widget->setAutoFillBackground(row.isOpaque());
}

QLabel* makeLabel(QLabel* label, const ControlRow& row) {
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    paintWhiteOnBlue(label, row);
    return label;
}

QWidget* makeSiteLink(const ControlRow& row) {
    auto* link = new ClickableLabel(QUrl(QString::fromUtf8(homePageUrl)).host());
    link->setCursor(Qt::ArrowCursor);    // a plain caption, not styled as a link
    link->setFocusPolicy(Qt::TabFocus);  // so the home page can be opened without a mouse
    return makeLabel(link, row);
}

QWidget* makeControl(const ControlRow& row) {
    const QString text = firstText(row);
    switch (row.kind) {
        case ControlKind::Frame: {
            auto* frame = new QGroupBox(text);
            paintWhiteOnBlue(frame, row);
            return frame;
        }
        case ControlKind::Option: {
            auto* option = new QRadioButton(text);
            paintWhiteOnBlue(option, row);
            return option;
        }
        case ControlKind::Label:
            return makeLabel(new QLabel(text), row);
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(text);
            box->setAlignment(Qt::AlignCenter);
            box->setMaxLength(kTextBoxMaxLength);
            limitUndoHistory(box);
            return box;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(text);
            button->setAutoDefault(false);  // Enter presses nothing
            return button;
        }
        case ControlKind::List:
            return new ChoiceList;
        case ControlKind::Logo:
            return new QWidget;  // the window paints the logo on it
        case ControlKind::SiteLink:
            return makeSiteLink(row);
    }
    return nullptr;
}

}  // namespace

QWidget* buildControl(const ControlRow& row, QWidget* holder) {
    QWidget* control = makeControl(row);
    control->setParent(holder);
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(twipsRect(row.rect));
    if (row.kind == ControlKind::TextBox || row.kind == ControlKind::Button || row.kind == ControlKind::List) {
        keepToolkitLook(control);
    }
    if (row.look != ControlLook::Plain) {
        control->setFont(fontFor(row.look));  // the others take the client area's default control font
    }
    return control;
}

}  // namespace tavrin::ui
