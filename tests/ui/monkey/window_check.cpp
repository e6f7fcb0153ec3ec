#include "window_check.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>
#include <array>

#include "main_window_driver.h"
#include "ui/main/species_finder.h"

namespace {

using Names = QStringList;

const std::array<QString, 3> kProgramOptions = {"Option1", "Option2", "Option9"};  // by Panel
const std::array<QString, 3> kBoxes = {"Text1", "Text3", "Text4"};                 // by InputBox
const std::array<QString, 6> kTopicTexts = {"general", "versions", "hours", "level", "hatch", "bugreport"};

QString shown(const QString& text) {
    return '"' + text + '"';
}

class Checker {
  public:
    Checker(const Observed& observed, SessionModel& model) : m_observed(observed), m_model(model) {}

    QStringList run() {
        checkMessagesAndPages();
        checkNoDialog();
        checkHelpWindows();
        if (m_model.mainWindowOpen() != mainWindow()->isVisible()) {
            differ("the main window is " + QString(m_model.mainWindowOpen() ? "closed" : "open"));
        } else if (m_model.mainWindowOpen()) {
            checkMainWindow();
        }
        return m_differences;
    }

  private:
    QWidget* mainWindow() const { return m_observed.driver.window.get(); }

    template <class Widget = QWidget>
    Widget* control(const QString& name) const {
        return mainWindow()->findChild<Widget*>(name);
    }

    void differ(const QString& difference) { m_differences << difference; }

    void checkMainWindow() {
        const Names visible = m_observed.driver.visibleControls();
        const Names expected = m_model.visibleControls();
        if (visible != expected) {
            differ("the controls shown are " + visible.join(' ') + ", the model shows " + expected.join(' '));
            return;  // the rest would only repeat it
        }
        checkVersion();
        checkOptions();
        checkFinderAndFocus();
        for (const QString& name : visible) {
            checkControl(name);
        }
    }

    void checkVersion() {
        const bool fireRed = m_observed.driver.find<QAction>("menuFireRed")->isChecked();
        const bool ruby = m_observed.driver.find<QAction>("menuRuby")->isChecked();
        const bool expectFireRed = m_model.version() == tavrin::GameVersion::FireRedLeafGreen;
        if (fireRed != expectFireRed || ruby == expectFireRed) {
            differ(QString("menuFireRed is %1checked and menuRuby %2checked, the model checks %3")
                       .arg(fireRed ? "" : "not ", ruby ? "" : "not ", expectFireRed ? "menuFireRed" : "menuRuby"));
        }
    }

    void checkOptions() {
        for (std::size_t i = 0; i < kProgramOptions.size(); ++i) {
            const bool checked = control<QRadioButton>(kProgramOptions[i])->isChecked();
            if (checked != (static_cast<std::size_t>(m_model.panel()) == i)) {
                differ(kProgramOptions[i] + (checked ? " is checked" : " is not checked"));
            }
        }
        if (m_model.panel() != Panel::ByLevel) {
            return;
        }
        for (int k = 1; k <= tavrin::kCategoryCount; ++k) {
            const QString name = QString("Option%1").arg(k + 2);
            const bool checked = control<QRadioButton>(name)->isChecked();
            if (checked != (m_model.category() == k)) {
                differ(name + (checked ? " is checked" : " is not checked"));
            }
        }
    }

    // The species finder opens and closes within one action, and hands the focus on as it closes.
    void checkFinderAndFocus() {
        const auto* finder = mainWindow()->findChild<tavrin::ui::SpeciesFinder*>();
        if (finder != nullptr && finder->isVisible()) {
            differ("the species finder is still open");
        }
        if (const std::optional<QString> expected = m_model.takeFocus()) {
            const QWidget* focus = QApplication::focusWidget();
            const QString name = focus ? focus->objectName() : QString("nothing");
            if (name != *expected) {
                differ("the focus is on " + name + ", the model's on " + *expected);
            }
        }
    }

    void checkControl(const QString& name) {
        if (const auto* label = control<QLabel>(name)) {
            const std::optional<QString> caption = m_model.caption(name);
            if (caption && label->text() != *caption) {
                differ(name + " shows " + shown(label->text()) + ", the model " + shown(*caption));
            }
        } else if (const auto* box = control<QLineEdit>(name)) {
            const auto which = static_cast<InputBox>(std::find(kBoxes.begin(), kBoxes.end(), name) - kBoxes.begin());
            if (box->text() != m_model.box(which).text()) {
                differ(name + " holds " + shown(box->text()) + ", the model " + shown(m_model.box(which).text()));
            }
        } else if (const auto* list = control<QListWidget>(name)) {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            const QString highlighted = selected.size() == 1 ? selected.front()->text() : QString();
            const QString expected = m_model.highlighted(name.mid(4).toInt());
            if (selected.size() > 1 || highlighted != expected) {
                differ(name + " highlights " + shown(highlighted) + ", the model " + shown(expected));
            }
        }
    }

    void checkMessagesAndPages() {
        const QStringList messages = m_model.takeMessages();
        if (m_observed.messages != messages) {
            differ("the messages shown are [" + m_observed.messages.join(" | ") + "], the model's [" +
                   messages.join(" | ") + "]");
        }
        const QStringList pages = m_model.takeOpenedPages();
        if (m_observed.openedPages != pages) {
            differ("the pages opened are [" + m_observed.openedPages.join(' ') + "], the model's [" + pages.join(' ') +
                   "]");
        }
    }

    void checkNoDialog() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            differ("a modal window is open: " + modal->objectName());
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && qobject_cast<QDialog*>(window)) {
                differ("a dialog is open: " + window->windowTitle());
            }
        }
    }

    // A closed help window is destroyed, so at most one of each exists at all.
    void checkHelpWindows() {
        checkHelpWindow(HelpWindow::Instructions, "instructions2");
        checkHelpWindow(HelpWindow::About, "errorfix");
        if (const std::optional<HelpWindow> front = m_model.takeBroughtToFront()) {
            const QString name = *front == HelpWindow::Instructions ? "instructions2" : "errorfix";
            const QWidget* active = QApplication::activeWindow();
            if (active == nullptr || active->objectName() != name) {
                differ(name + " is not the active window; " + (active ? active->objectName() : "none") + " is");
            }
        }
    }

    void checkHelpWindow(HelpWindow which, const QString& name) {
        QList<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name) {
                windows << window;
            }
        }
        const bool open = m_model.helpOpen(which);
        if (windows.size() != (open ? 1 : 0)) {
            differ(QString("%1 window(s) %2 exist, the model has %3").arg(windows.size()).arg(name).arg(open));
            return;
        }
        if (!open) {
            return;
        }
        QWidget* window = windows.front();
        if (!window->isVisible() || window->isModal() || window->parentWidget() != nullptr) {
            differ(name + " is not shown modeless and without a parent");
        }
        if (which == HelpWindow::Instructions) {
            checkTopic(window);
        }
    }

    void checkTopic(const QWidget* window) {
        QStringList visible;
        for (const QString& text : kTopicTexts) {
            const auto* label = window->findChild<QLabel*>(text);
            if (label != nullptr && label->isVisible()) {
                visible << text;
            }
        }
        if (visible != QStringList{m_model.topic()}) {
            differ("the Instructions window shows [" + visible.join(' ') + "], the model " + m_model.topic());
        }
    }

    const Observed& m_observed;
    SessionModel& m_model;
    QStringList m_differences;
};

}  // namespace

QStringList differences(const Observed& observed, SessionModel& model) {
    return Checker(observed, model).run();
}
