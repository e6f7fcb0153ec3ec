#pragma once

#include <cstddef>
#include <optional>

#include "tavrin/calc_outcome.h"
#include "tavrin/phrases.h"
#include "ui/shared/twips.h"

namespace tavrin::ui {

/** The calculator shown in the main window, chosen by the options of Frame2. */
enum class ProgramOption { ByHours, ByLevel, Hatching };
inline constexpr std::size_t kProgramOptionCount = 3;

enum class ControlKind { Frame, Option, Label, TextBox, Button, List, Logo, SiteLink };

/** Font and background of a control; only Plain paints a background of its own, unless the row is seeThrough(). */
enum class ControlLook { Plain, Header, Mode, Footer, Link };

/** What the window's code does with a control; the roles of a category take it from ControlRow::category. */
enum class Role {
    None,
    ProgramOption,      // selects ControlRow::selects
    HoursInput,         // read by the by-hours calculation
    CurrentExpInput,    // read by the by-level calculation
    DesiredLevelInput,  // read by the by-level calculation; every edit updates the required experience
    CalculateByHours,
    CalculateByLevel,  // of the row's category
    CategoryOption,    // of the row's category
    SpeciesList,       // of the row's category; choosing a species chooses the category
    HatchList,         // choosing a species works out its hatching
    Prompt,            // in the Calculate spot until a category is chosen
    Result,            // the label that ControlRow::result's updates write to
    GameVersionLabel,
    VersionCaption,  // the program's name and version, which the window writes
    SiteLink,
};
inline constexpr Role kLastRole = Role::SiteLink;  // new roles come before it, or take its place here

/** How many rows play a role: one, one of each category, one of each calculator, or any number. */
enum class RoleCount { Once, PerCategory, PerCalculator, Any };

/** What the table must hold for a role: the kind of control the wiring expects, and how many rows play it. */
struct RoleRule {
    ControlKind kind;
    RoleCount count;
};

constexpr RoleRule ruleFor(Role role) {
    using enum ControlKind;
    using enum RoleCount;
    switch (role) {
        case Role::None:  // any control, any number of them
            break;
        case Role::ProgramOption:
            return {Option, PerCalculator};
        case Role::HoursInput:
        case Role::CurrentExpInput:
        case Role::DesiredLevelInput:
            return {TextBox, Once};
        case Role::CalculateByHours:
            return {Button, Once};
        case Role::CalculateByLevel:
            return {Button, PerCategory};
        case Role::CategoryOption:
            return {Option, PerCategory};
        case Role::SpeciesList:
            return {List, PerCategory};
        case Role::HatchList:
            return {List, Once};
        case Role::Prompt:
        case Role::GameVersionLabel:
        case Role::VersionCaption:
            return {Label, Once};
        case Role::Result:
            return {Label, Any};
        case Role::SiteLink:
            return {SiteLink, Once};
    }
    return {Label, Any};
}

/**
 * Everything about one control of the main window: what it is, its name and twips rectangle (inside the frame
 * above it, for a framed control), its text, the calculator whose panel shows it, what it tells screen readers,
 * and its role in the wiring. Texts are English, marked for translation and shown in the interface's language;
 * the text and description of a category's row may hold its level-100 total as %1.
 * Rows are written with the makers below:
 *
 *     textBox("Text1", "0", {240, 1560, 1695, 285}).on(ProgramOption::ByHours).as(Role::HoursInput)
 */
struct ControlRow {
  private:
    // Defined ahead of the makers that call it, for compilers that evaluate them as they meet them.
    template <class Field, class Value>
    constexpr ControlRow with(Field ControlRow::*field, Value value) const {
        ControlRow row = *this;
        row.*field = value;
        return row;
    }

  public:
    constexpr ControlRow(ControlKind kindOfControl, const char* objectName, const char* shownText, TwipsRect place)
        : kind(kindOfControl), name(objectName), text(shownText), rect(place) {}

    ControlKind kind;
    const char* name;
    const char* text;  // nullptr: none, or made by the control itself
    TwipsRect rect;
    ControlLook look = ControlLook::Plain;
    bool paintsBackground = true;          // in the plain look; false lets the white lines under it show
    std::optional<ProgramOption> panel;    // none: shown whichever calculator is chosen
    bool inFrame = false;                  // held by the nearest frame above
    bool labelsNext = false;               // speaks for the next row, a text box or list, to screen readers
    const char* description = nullptr;     // what a screen reader says beyond the name
    const char* accessibleName = nullptr;  // for a control that shows no text
    Role role = Role::None;
    int category = 0;  // 1..6, for the rows of a category
    ProgramOption selects = ProgramOption::ByHours;
    std::optional<Control> result;      // the label a calculation writes to
    std::optional<Phrase> phrase;       // a label of a result: `text` is its English pattern
    const char* startFigure = nullptr;  // what a result label's pattern shows before any calculation

    constexpr ControlRow looking(ControlLook shownLook) const { return with(&ControlRow::look, shownLook); }
    constexpr ControlRow seeThrough() const { return with(&ControlRow::paintsBackground, false); }
    constexpr ControlRow on(ProgramOption shownOn) const { return with(&ControlRow::panel, shownOn); }
    constexpr ControlRow framed() const { return with(&ControlRow::inFrame, true); }
    constexpr ControlRow labelling() const { return with(&ControlRow::labelsNext, true); }
    constexpr ControlRow describedAs(const char* said) const { return with(&ControlRow::description, said); }
    constexpr ControlRow namedAs(const char* said) const { return with(&ControlRow::accessibleName, said); }
    constexpr ControlRow as(Role wired) const { return with(&ControlRow::role, wired); }
    constexpr ControlRow of(int ofCategory) const { return with(&ControlRow::category, ofCategory); }
    constexpr ControlRow selecting(ProgramOption option) const {
        return as(Role::ProgramOption).with(&ControlRow::selects, option);
    }
    constexpr ControlRow showing(Control written) const { return as(Role::Result).with(&ControlRow::result, written); }
    constexpr ControlRow startingAt(const char* figure) const { return with(&ControlRow::startFigure, figure); }

    /** Whether the user can Tab to the control. */
    constexpr bool isFocusable() const {
        switch (kind) {
            case ControlKind::Option:
            case ControlKind::TextBox:
            case ControlKind::Button:
            case ControlKind::List:
            case ControlKind::SiteLink:
                return true;
            case ControlKind::Frame:
            case ControlKind::Label:
            case ControlKind::Logo:
                break;
        }
        return false;
    }

    /** Whether the control paints over all of its box: the toolkit's controls do, and the others in the plain look. */
    constexpr bool isOpaque() const {
        switch (kind) {
            case ControlKind::TextBox:
            case ControlKind::Button:
            case ControlKind::List:
                return true;
            case ControlKind::Frame:
            case ControlKind::Option:
            case ControlKind::Label:
                return look == ControlLook::Plain && paintsBackground;
            case ControlKind::Logo:
            case ControlKind::SiteLink:
                break;
        }
        return false;
    }
};

constexpr ControlRow frame(const char* name, const char* text, TwipsRect rect) {
    return {ControlKind::Frame, name, text, rect};
}
constexpr ControlRow option(const char* name, const char* text, TwipsRect rect) {
    return {ControlKind::Option, name, text, rect};
}
constexpr ControlRow label(const char* name, const char* text, TwipsRect rect) {
    return {ControlKind::Label, name, text, rect};
}
/**
 * A label of a result, whose text is one pattern of the result's sentence: a fixed caption, or, shown before any
 * calculation, a result label's own (with its startingAt() figure) or its text before a species is chosen.
 */
constexpr ControlRow caption(const char* name, Phrase phrase, TwipsRect rect) {
    ControlRow row(ControlKind::Label, name, patternOf(phrase).source, rect);
    row.phrase = phrase;
    return row;
}
constexpr ControlRow textBox(const char* name, const char* text, TwipsRect rect) {
    return {ControlKind::TextBox, name, text, rect};
}
constexpr ControlRow button(const char* name, const char* text, TwipsRect rect) {
    return {ControlKind::Button, name, text, rect};
}
constexpr ControlRow list(const char* name, TwipsRect rect) {
    return {ControlKind::List, name, nullptr, rect};
}
constexpr ControlRow logo(const char* name, TwipsRect rect) {
    return {ControlKind::Logo, name, nullptr, rect};
}
/** The maker's host name, which the control takes from the home-page setting. */
constexpr ControlRow siteLink(const char* name, TwipsRect rect) {
    return ControlRow(ControlKind::SiteLink, name, nullptr, rect).as(Role::SiteLink);
}

}  // namespace tavrin::ui
