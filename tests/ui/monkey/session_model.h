#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "box_text.h"
#include "tavrin/core.h"

enum class Panel { ByHours, ByLevel, Hatching };
enum class InputBox { Text1, Text3, Text4 };
enum class HelpWindow { Instructions, About };

/**
 * What the main window and its help windows should show after each user action, worked out from the core's
 * calculations and the window's rules for switches, never read from the window. Results are not live: a
 * calculation's texts are taken when its button is clicked or its species chosen, and stay until the rules change
 * them.
 */
class SessionModel {
  public:
    /** A window just started, whose text boxes take at most `maxLength` characters. */
    SessionModel(tavrin::NumberFormat format, int maxLength);

    // The user's actions.
    void selectProgramOption(Panel panel);
    void selectCategory(int category);
    void chooseSpecies(int category, const QString& name);
    void chooseHatchSpecies(const QString& name);
    void selectGameVersion(tavrin::GameVersion version);
    BoxText& box(InputBox box);
    /** After each key or paste that may have changed `box`. */
    void edited(InputBox box);
    void clickCalculate();
    void openPage(const QString& url, bool browserStarts);
    void openHelp(HelpWindow window);
    void showTopic(const QString& text);
    void closeHelp(HelpWindow window);
    void exit();
    /** After an action that should leave the keyboard focus on the control named `name`. */
    void expectFocus(const QString& name) { m_focus = name; }

    // What the window shows.
    const tavrin::NumberFormat& format() const { return m_format; }
    bool mainWindowOpen() const { return m_mainWindowOpen; }
    Panel panel() const { return m_panel; }
    tavrin::GameVersion version() const { return m_version; }
    std::optional<int> category() const { return m_category; }
    /** The names of the main window's controls that are shown, sorted. */
    QStringList visibleControls() const;
    /** The button shown in the Calculate spot ("calhours", "cat1" to "cat6"), the prompt "Label13", or none. */
    std::optional<QString> calculateSpot() const;
    const BoxText& box(InputBox box) const;
    /** What the main window's label `label` reads, or nothing for a label whose text is a build setting. */
    std::optional<QString> caption(const QString& label) const;
    /** The entry highlighted in a species list (List7 to List13), or an empty text. */
    QString highlighted(int list) const;
    bool helpOpen(HelpWindow window) const;
    /** The text label shown in the Instructions window ("general" to "bugreport"). */
    const QString& topic() const { return m_topic; }

    // What the last action should have given, taken once it is checked.
    QStringList takeMessages();
    QStringList takeOpenedPages();
    /** The window that the last action brought to the front, if it should have. */
    std::optional<HelpWindow> takeBroughtToFront();
    /** The control that the last action should have left the focus on, if it says. */
    std::optional<QString> takeFocus() { return std::exchange(m_focus, std::nullopt); }

  private:
    void apply(const tavrin::CalcOutcome& outcome);

    tavrin::NumberFormat m_format;
    bool m_mainWindowOpen = true;
    Panel m_panel = Panel::ByHours;
    tavrin::GameVersion m_version = tavrin::GameVersion::FireRedLeafGreen;
    std::optional<int> m_category;
    std::array<BoxText, 3> m_boxes;
    tavrin::RequiredExp m_requiredExp = tavrin::initExperienceTables();
    std::map<QString, QString> m_results;  // by label name
    std::map<int, QString> m_highlighted;
    std::array<bool, 2> m_helpOpen{};
    QString m_topic;
    QStringList m_messages;
    QStringList m_openedPages;
    std::optional<HelpWindow> m_broughtToFront;
    std::optional<QString> m_focus;
};
