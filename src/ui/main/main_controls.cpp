#include "ui/main/main_controls.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/main/category_texts.h"
#include "ui/main/main_window_text.h"
#include "ui/main/table_rules.h"

namespace tavrin::ui {
namespace {

using enum ProgramOption;
using enum ControlLook;

// The rows of category k, 1..6, whose texts name it by its total at level 100.
constexpr ControlRow categoryButton(int k, const char* name, TwipsRect rect) {
    //: The button is 113 px wide.
    return button(name, MainWindowText::trNoop("Calculate"), rect)
        .on(ByLevel)
        .as(Role::CalculateByLevel)
        .of(k)
        //: For screen readers; %1 is the group's experience points at level 100, as "600,000".
        .describedAs(MainWindowText::trNoop("Works out the hours to the desired level in the %1 EXP group"));
}
constexpr ControlRow categoryHeading(int k, const char* name, TwipsRect rect) {
    return label(name, kCategoryHeading, rect).looking(Header).on(ByLevel).of(k).labelling();
}
constexpr ControlRow speciesList(int k, const char* name, TwipsRect rect) {
    return list(name, rect)
        .on(ByLevel)
        .as(Role::SpeciesList)
        .of(k)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Species of this experience group; choosing one selects the group"));
}
constexpr ControlRow categoryOption(int k, const char* name, TwipsRect rect) {
    //: An experience group's option, named by its experience points at level 100, as "600,000"; 73 px wide.
    return option(name, MainWindowText::trNoop("%1"), rect)
        .on(ByLevel)
        .framed()
        .as(Role::CategoryOption)
        .of(k)
        //: For screen readers; %1 is the group's experience points at level 100, as "600,000".
        .describedAs(MainWindowText::trNoop("Experience group of the Pokemon that need %1 EXP for level 100"));
}

// Rows in the order the controls are made, which is also their stacking order: frames before the options they
// hold. A label that labels the next row is its buddy, and a list's name. Result labels are named by the figure
// they show, so their descriptions say what it is; a player may select one to copy it.
constexpr auto kRows = std::to_array<ControlRow>({
    // Left column: program options and inputs.
    //: The frame is 129 px wide.
    frame("Frame2", MainWindowText::trNoop("Choose Program Option"), {120, 120, 1935, 1095}),
    //: Keep short: the option is 113 px wide, the button included.
    option("Option1", MainWindowText::trNoop("Calculate by hours"), {120, 240, 1695, 255}).framed().selecting(ByHours),
    //: Keep short: the option is 113 px wide, the button included.
    option("Option2", MainWindowText::trNoop("Calculate by level"), {120, 500, 1695, 255}).framed().selecting(ByLevel),
    //: Keep short: the option is 113 px wide, the button included.
    option("Option9", MainWindowText::trNoop("Calculate hatching"), {120, 760, 1695, 255}).framed().selecting(Hatching),
    //: Keep short: the label is 113 px wide.
    label("Label5", MainWindowText::trNoop("Input Hours:"), {240, 1320, 1695, 255}).on(ByHours).labelling(),
    textBox("Text1", "0", {240, 1560, 1695, 285})
        .on(ByHours)
        .as(Role::HoursInput)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Hours the console runs the trick")),
    //: Keep short: the label is 113 px wide.
    label("Label6", MainWindowText::trNoop("Input Current Exp:"), {240, 1920, 1695, 255}).on(ByLevel).labelling(),
    textBox("Text3", "1", {240, 2160, 1695, 285})
        .on(ByLevel)
        .as(Role::CurrentExpInput)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Experience points the Pokemon has now")),
    //: Keep short: the label is 113 px wide.
    label("Label7", MainWindowText::trNoop("Input Desired level:"), {240, 2520, 1695, 255}).on(ByLevel).labelling(),
    textBox("Text4", "2", {240, 2760, 1695, 285})
        .on(ByLevel)
        .as(Role::DesiredLevelInput)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Level the Pokemon should reach")),
    button("calhours", MainWindowText::trNoop("Calculate"), {240, 3440, 1695, 375})
        .on(ByHours)
        .as(Role::CalculateByHours)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Works out the experience points gained in the hours typed")),
    categoryButton(1, "cat1", {240, 3435, 1695, 375}),
    categoryButton(2, "cat2", {240, 3440, 1695, 375}),
    categoryButton(3, "cat3", {240, 3440, 1695, 375}),
    categoryButton(4, "cat4", {240, 3440, 1695, 375}),
    categoryButton(5, "cat5", {240, 3440, 1695, 375}),
    categoryButton(6, "cat6", {240, 3440, 1695, 375}),
    // Widened on either side (from 240, 1695 wide), so that the prompt shows whole in the 8-point default font.
    //: Keep short: the label is 119 px wide.
    label("Label13", MainWindowText::trNoop("Select an Exp Category"), {195, 3480, 1785, 255})
        .on(ByLevel)
        .as(Role::Prompt),

    // Middle column: species lists by category, or the hatch list, over the version label.
    categoryHeading(1, "Label14", {2280, 120, 1575, 255}),
    speciesList(1, "List7", {2280, 360, 1575, 645}),
    categoryHeading(2, "Label15", {3960, 120, 1575, 255}),
    speciesList(2, "List8", {3960, 360, 1575, 645}),
    categoryHeading(3, "Label17", {2280, 1200, 1575, 255}),
    speciesList(3, "List9", {2280, 1440, 1575, 645}),
    categoryHeading(4, "Label18", {3960, 1200, 1575, 255}),
    speciesList(4, "List10", {3960, 1440, 1575, 645}),
    categoryHeading(5, "Label16", {2280, 2280, 1575, 255}),
    speciesList(5, "List11", {2280, 2520, 1575, 645}),
    categoryHeading(6, "Label19", {3960, 2280, 1575, 255}),
    speciesList(6, "List12", {3960, 2520, 1575, 645}),
    //: The heading is 217 px wide.
    label("Label12", MainWindowText::trNoop("Egg to Hatch"), {2280, 120, 3255, 255})
        .looking(Header)
        .on(Hatching)
        .labelling(),
    list("List13", {2280, 360, 3255, 2790})
        .on(Hatching)
        .as(Role::HatchList)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Choosing a species works out the hours its egg takes to hatch")),
    label("themode", MainWindowText::trNoop("FR/LG Mode"), {2280, 3600, 3255, 375})
        .looking(Mode)
        .as(Role::GameVersionLabel)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Game version whose rates the calculations use")),

    // Right column: category options or hatching result, then the by-hours and by-level results.
    //: The frame is 185 px wide.
    frame("Frame1", MainWindowText::trNoop("Exp Category"), {5760, 120, 2775, 1740}).on(ByLevel),
    categoryOption(1, "Option3", {120, 360, 1095, 255}),
    categoryOption(2, "Option4", {120, 840, 1095, 255}),
    categoryOption(3, "Option5", {120, 1320, 1095, 255}),
    categoryOption(4, "Option6", {1440, 360, 1095, 255}),
    categoryOption(5, "Option7", {1440, 840, 1095, 255}),
    categoryOption(6, "Option8", {1440, 1320, 1095, 255}),
    caption("Label20", Phrase::SpeciesBeforeChoice, {6360, 360, 1575, 255})
        .on(Hatching)
        .showing(Control::Label20)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Species whose egg hatches")),
    caption("Label21", Phrase::StepsBeforeChoice, {6600, 600, 1095, 255})
        .on(Hatching)
        .showing(Control::Label21)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Egg steps to hatch")),
    caption("Label22", Phrase::ToHatchSo, {6600, 840, 1095, 255}).on(Hatching),
    caption("Label23", Phrase::ItWouldTake, {6600, 1080, 1095, 255}).on(Hatching),
    caption("Label24", Phrase::HoursBeforeChoice, {6600, 1320, 1095, 255})
        .on(Hatching)
        .showing(Control::Label24)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Hours of the trick to hatch the egg")),
    // Widened as Label13, from 5880, 1095.
    caption("Label2", Phrase::YouWouldGain, {5850, 2040, 1155, 255}).on(ByHours),
    caption("Label1", Phrase::ExpGained, {5880, 2280, 1095, 255})
        .startingAt("0")
        .on(ByHours)
        .showing(Control::Label1)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Experience points gained")),
    caption("Label3", Phrase::ExpPointsIn, {5880, 2520, 1095, 255}).on(ByHours),
    caption("Label4", Phrase::HoursRun, {5880, 2760, 1095, 255})
        .startingAt("0")
        .on(ByHours)
        .showing(Control::Label4)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Hours the trick runs")),
    caption("Label10", Phrase::YoudGetTo, {7320, 2040, 1095, 255}).on(ByLevel),
    caption("Label9", Phrase::Level, {7320, 2280, 1095, 255}).on(ByLevel),
    caption("Label11", Phrase::LevelReached, {7320, 2520, 1095, 255})
        .startingAt("0")
        .on(ByLevel)
        .showing(Control::Label11)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Level reached")),
    // Reaches 15 twips past the right edge line, which it leaves to show through.
    caption("Label8", Phrase::HoursToLevel, {7080, 2760, 1575, 255})
        .startingAt("0")
        .on(ByLevel)
        .seeThrough()
        .showing(Control::Label8)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Hours of the trick to reach that level")),

    // Footer of the right column; the logo runs 75 twips past the client area and is cut there.
    label("Label33", nullptr, {5760, 3495, 2055, 255}).looking(Footer).as(Role::VersionCaption),
    siteLink("Label32", {5760, 3840, 2055, 255})
        .looking(Link)
        //: For screen readers.
        .describedAs(MainWindowText::trNoop("Opens the maker's home page in the web browser")),
    logo("Image1", {7620, 3100, 1125, 1125})
        //: For screen readers.
        .namedAs(MainWindowText::trNoop("Tavrin logo")),
});

// The Tab order, first to last: each control the user can Tab to, by name.
constexpr auto kTabOrder = std::to_array<std::string_view>({
    "Text1",                                                            // the hours
    "cat1",     "Text3",   "Text4",                                     // the first Calculate by level, its inputs
    "Option3",  "Option4", "Option5", "Option6", "Option7", "Option8",  // the categories
    "calhours",                                                         // Calculate by hours
    "List7",    "List8",   "List9",   "List10",  "List11",  "List12",   // the species lists
    "Option2",  "Option1",                                              // by level, by hours
    "cat2",     "cat3",    "cat4",    "cat5",    "cat6",                // the other categories' Calculate
    "Option9",  "List13",                                               // hatching
    "Label32",  // the site link, last: the calculators keep their order, and the home page opens without a mouse
});

constexpr TwipsLine kLines[] = {
    {15, 0, 15, 4200},         // Line1: left edge
    {2160, 4200, 2160, 0},     // Line2: left column / middle column
    {2160, 3360, 5640, 3360},  // Line3: above the version label
    {5640, 4200, 5640, 0},     // Line4: middle column / right column
    {0, 4200, 8640, 4200},     // Line5: bottom edge
    {8640, 4200, 8640, 0},     // Line6: right edge
    {5640, 3120, 8640, 3120},  // Line7: above the footer
};

// ---- What the table must hold, checked as it compiles ---------------------------------------------------------

using namespace table_rules;

static_assert(namesAreUnique(kRows), "each control has a name of its own");
static_assert(framedRowsFollowTheirFrame(kRows), "a framed control follows its frame, on the frame's panel");
static_assert(labelsPrecedeTheirControls(kRows), "a label labels the text box or list right after it");
static_assert(rolesFitTheirKinds(kRows), "each role is played by the kind of control the wiring expects");
static_assert(eachRoleOfItsOwnIsPlayedOnce(kRows), "the wiring finds each control of its own exactly once");
static_assert(eachCategoryHasOneOfItsRoles(kRows), "each category has one Calculate button, option and list");
static_assert(eachCalculatorHasOneOption(kRows), "each calculator is chosen by one option");
static_assert(resultsWriteControlsOfTheirOwn(kRows), "each figure a calculation shows has a label of its own");
static_assert(totalsHaveTheirCategory(kRows), "a text naming a category's total is on a row of that category");
static_assert(tabOrderHoldsEachFocusableRowOnce(kRows, kTabOrder), "Tab reaches each focusable control once");
static_assert(tabOrderNamesOnlyRows(kRows, kTabOrder), "the Tab order names nothing but the table's controls");
static_assert(tabOrderEndsAtTheSiteLink(kRows, kTabOrder), "the site link is the last Tab stop");
static_assert(opaqueControlsLeaveTheLinesWhole(kRows, kLines, kLinePixels), "no control paints over a white line");

}  // namespace

std::span<const ControlRow> mainControls() {
    return kRows;
}

std::optional<std::size_t> tabPlace(const ControlRow& row) {
    const auto place = std::ranges::find(kTabOrder, std::string_view(row.name));
    return place == kTabOrder.end() ? std::nullopt : std::optional(static_cast<std::size_t>(place - kTabOrder.begin()));
}

std::span<const TwipsLine> mainLines() {
    return kLines;
}

}  // namespace tavrin::ui
