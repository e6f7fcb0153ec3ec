#include "ui/main/main_controls.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tavrin/experience_tables.h"
#include "ui/shared/joined_text.h"
#include "ui/shared/site_settings.h"

namespace tavrin::ui {
namespace {

using enum ProgramOption;
using enum ControlLook;

constexpr auto kVersionCaption = joinedText("Tavrin  Version ", shortVersion);  // two blanks after the name

constexpr const char* kSpeciesOfGroup = "Species of this experience group; choosing one selects the group";

// Rows in the order the controls are made, which is also their stacking order: frames before the options they
// hold. A label that labels the next row is its buddy, and a list's name. Result labels are named by the figure
// they show, so their descriptions say what it is; a player may select one to copy it.
constexpr auto kRows = std::to_array<ControlRow>({
    // Left column: program options and inputs.
    frame("Frame2", "Choose Program Option", {120, 120, 1935, 1095}),
    option("Option1", "Calculate by hours", {120, 240, 1695, 255}).framed().tab(19).selecting(ByHours),
    option("Option2", "Calculate by level", {120, 500, 1695, 255}).framed().tab(18).selecting(ByLevel),
    option("Option9", "Calculate hatching", {120, 760, 1695, 255}).framed().tab(25).selecting(Hatching),
    label("Label5", "Input Hours:", {240, 1320, 1695, 255}).on(ByHours).labelling(),
    textBox("Text1", "0", {240, 1560, 1695, 285})
        .on(ByHours)
        .tab(1)
        .as(Role::HoursInput)
        .describedAs("Hours the console runs the trick"),
    label("Label6", "Input Current Exp:", {240, 1920, 1695, 255}).on(ByLevel).labelling(),
    textBox("Text3", "1", {240, 2160, 1695, 285})
        .on(ByLevel)
        .tab(3)
        .as(Role::CurrentExpInput)
        .describedAs("Experience points the Pokemon has now"),
    label("Label7", "Input Desired level:", {240, 2520, 1695, 255}).on(ByLevel).labelling(),
    textBox("Text4", "2", {240, 2760, 1695, 285})
        .on(ByLevel)
        .tab(4)
        .as(Role::DesiredLevelInput)
        .describedAs("Level the Pokemon should reach"),
    button("calhours", "Calculate", {240, 3440, 1695, 375})
        .on(ByHours)
        .tab(11)
        .as(Role::CalculateByHours)
        .describedAs("Works out the experience points gained in the hours typed"),
    button("cat1", "Calculate", {240, 3435, 1695, 375})
        .on(ByLevel)
        .tab(2)
        .as(Role::CalculateByLevel, 1)
        .describedAs("Works out the hours to the desired level in the 600,000 EXP group"),
    button("cat2", "Calculate", {240, 3440, 1695, 375})
        .on(ByLevel)
        .tab(20)
        .as(Role::CalculateByLevel, 2)
        .describedAs("Works out the hours to the desired level in the 800,000 EXP group"),
    button("cat3", "Calculate", {240, 3440, 1695, 375})
        .on(ByLevel)
        .tab(21)
        .as(Role::CalculateByLevel, 3)
        .describedAs("Works out the hours to the desired level in the 1,000,000 EXP group"),
    button("cat4", "Calculate", {240, 3440, 1695, 375})
        .on(ByLevel)
        .tab(22)
        .as(Role::CalculateByLevel, 4)
        .describedAs("Works out the hours to the desired level in the 1,059,860 EXP group"),
    button("cat5", "Calculate", {240, 3440, 1695, 375})
        .on(ByLevel)
        .tab(23)
        .as(Role::CalculateByLevel, 5)
        .describedAs("Works out the hours to the desired level in the 1,250,000 EXP group"),
    button("cat6", "Calculate", {240, 3440, 1695, 375})
        .on(ByLevel)
        .tab(24)
        .as(Role::CalculateByLevel, 6)
        .describedAs("Works out the hours to the desired level in the 1,640,000 EXP group"),
    // Widened on either side (from 240, 1695 wide), so that the prompt shows whole in the 8-point default font.
    label("Label13", "Select an Exp Category", {195, 3480, 1785, 255}).on(ByLevel).as(Role::Prompt),

    // Middle column: species lists by category, or the hatch list, over the version label.
    label("Label14", "600,000 EXP", {2280, 120, 1575, 255}).looking(Header).on(ByLevel).labelling(),
    list("List7", {2280, 360, 1575, 645}).on(ByLevel).tab(12).as(Role::SpeciesList, 1).describedAs(kSpeciesOfGroup),
    label("Label15", "800,000 EXP", {3960, 120, 1575, 255}).looking(Header).on(ByLevel).labelling(),
    list("List8", {3960, 360, 1575, 645}).on(ByLevel).tab(13).as(Role::SpeciesList, 2).describedAs(kSpeciesOfGroup),
    label("Label17", "1,000,000 EXP", {2280, 1200, 1575, 255}).looking(Header).on(ByLevel).labelling(),
    list("List9", {2280, 1440, 1575, 645}).on(ByLevel).tab(14).as(Role::SpeciesList, 3).describedAs(kSpeciesOfGroup),
    label("Label18", "1,059,860 EXP", {3960, 1200, 1575, 255}).looking(Header).on(ByLevel).labelling(),
    list("List10", {3960, 1440, 1575, 645}).on(ByLevel).tab(15).as(Role::SpeciesList, 4).describedAs(kSpeciesOfGroup),
    label("Label16", "1,250,000 EXP", {2280, 2280, 1575, 255}).looking(Header).on(ByLevel).labelling(),
    list("List11", {2280, 2520, 1575, 645}).on(ByLevel).tab(16).as(Role::SpeciesList, 5).describedAs(kSpeciesOfGroup),
    label("Label19", "1,640,000 EXP", {3960, 2280, 1575, 255}).looking(Header).on(ByLevel).labelling(),
    list("List12", {3960, 2520, 1575, 645}).on(ByLevel).tab(17).as(Role::SpeciesList, 6).describedAs(kSpeciesOfGroup),
    label("Label12", "Egg to Hatch", {2280, 120, 3255, 255}).looking(Header).on(Hatching).labelling(),
    list("List13", {2280, 360, 3255, 2790})
        .on(Hatching)
        .tab(26)
        .as(Role::HatchList)
        .describedAs("Choosing a species works out the hours its egg takes to hatch"),
    label("themode", "FR/LG Mode", {2280, 3600, 3255, 375})
        .looking(Mode)
        .as(Role::GameVersionLabel)
        .describedAs("Game version whose rates the calculations use"),

    // Right column: category options or hatching result, then the by-hours and by-level results.
    frame("Frame1", "Exp Category", {5760, 120, 2775, 1740}).on(ByLevel),
    option("Option3", "600,000", {120, 360, 1095, 255})
        .on(ByLevel)
        .framed()
        .tab(5)
        .as(Role::CategoryOption, 1)
        .describedAs("Experience group of the Pokemon that need 600,000 EXP for level 100"),
    option("Option4", "800,000", {120, 840, 1095, 255})
        .on(ByLevel)
        .framed()
        .tab(6)
        .as(Role::CategoryOption, 2)
        .describedAs("Experience group of the Pokemon that need 800,000 EXP for level 100"),
    option("Option5", "1,000,000", {120, 1320, 1095, 255})
        .on(ByLevel)
        .framed()
        .tab(7)
        .as(Role::CategoryOption, 3)
        .describedAs("Experience group of the Pokemon that need 1,000,000 EXP for level 100"),
    option("Option6", "1,059,860", {1440, 360, 1095, 255})
        .on(ByLevel)
        .framed()
        .tab(8)
        .as(Role::CategoryOption, 4)
        .describedAs("Experience group of the Pokemon that need 1,059,860 EXP for level 100"),
    option("Option7", "1,250,000", {1440, 840, 1095, 255})
        .on(ByLevel)
        .framed()
        .tab(9)
        .as(Role::CategoryOption, 5)
        .describedAs("Experience group of the Pokemon that need 1,250,000 EXP for level 100"),
    option("Option8", "1,640,000", {1440, 1320, 1095, 255})
        .on(ByLevel)
        .framed()
        .tab(10)
        .as(Role::CategoryOption, 6)
        .describedAs("Experience group of the Pokemon that need 1,640,000 EXP for level 100"),
    label("Label20", "takes", {6360, 360, 1575, 255})
        .on(Hatching)
        .showing(Control::Label20)
        .describedAs("Species whose egg hatches"),
    label("Label21", "steps", {6600, 600, 1095, 255})
        .on(Hatching)
        .showing(Control::Label21)
        .describedAs("Egg steps to hatch"),
    label("Label22", "to hatch, so", {6600, 840, 1095, 255}).on(Hatching),
    label("Label23", "it would take", {6600, 1080, 1095, 255}).on(Hatching),
    label("Label24", "hours.", {6600, 1320, 1095, 255})
        .on(Hatching)
        .showing(Control::Label24)
        .describedAs("Hours of the trick to hatch the egg"),
    // Widened as Label13, from 5880, 1095.
    label("Label2", "You would gain", {5850, 2040, 1155, 255}).on(ByHours),
    label("Label1", "0", {5880, 2280, 1095, 255})
        .on(ByHours)
        .showing(Control::Label1)
        .describedAs("Experience points gained"),
    label("Label3", "exp points in", {5880, 2520, 1095, 255}).on(ByHours),
    label("Label4", "0 hours.", {5880, 2760, 1095, 255})
        .on(ByHours)
        .showing(Control::Label4)
        .describedAs("Hours the trick runs"),
    label("Label10", "You'd get to", {7320, 2040, 1095, 255}).on(ByLevel),
    label("Label9", "level", {7320, 2280, 1095, 255}).on(ByLevel),
    label("Label11", "0", {7320, 2520, 1095, 255}).on(ByLevel).showing(Control::Label11).describedAs("Level reached"),
    // Reaches 15 twips past the right edge line, which it leaves to show through.
    label("Label8", "in 0 hours.", {7080, 2760, 1575, 255})
        .on(ByLevel)
        .seeThrough()
        .showing(Control::Label8)
        .describedAs("Hours of the trick to reach that level"),

    // Footer of the right column; the logo runs 75 twips past the client area and is cut there.
    label("Label33", kVersionCaption.data(), {5760, 3495, 2055, 255}).looking(Footer),
    siteLink("Label32", {5760, 3840, 2055, 255})
        .looking(Link)
        // Last, so that the calculators keep their order and the home page opens without a mouse.
        .tab(27)
        .describedAs("Opens the maker's home page in the web browser"),
    logo("Image1", {7620, 3100, 1125, 1125}).namedAs("Tavrin logo"),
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

using Rows = std::span<const ControlRow>;

constexpr bool namesAreUnique(Rows rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (std::string_view(rows[i].name) == rows[j].name) {
                return false;
            }
        }
    }
    return true;
}

// A framed row follows its frame or another row of the same frame, and is shown with the frame.
constexpr bool framedRowsFollowTheirFrame(Rows rows) {
    const ControlRow* holder = nullptr;
    for (const ControlRow& row : rows) {
        if (!row.inFrame) {
            holder = row.kind == ControlKind::Frame ? &row : nullptr;
        } else if (holder == nullptr || row.panel != holder->panel) {
            return false;
        }
    }
    return true;
}

// A label speaks for a text box or list that the same calculator shows, so that both are built together.
constexpr bool labelsPrecedeTheirControls(Rows rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].labelsNext) {
            continue;
        }
        if (i + 1 == rows.size() || rows[i].kind != ControlKind::Label || rows[i + 1].panel != rows[i].panel ||
            (rows[i + 1].kind != ControlKind::TextBox && rows[i + 1].kind != ControlKind::List)) {
            return false;
        }
    }
    return true;
}

constexpr bool tabPlacesRunFromOne(Rows rows) {
    int places = 0;
    for (const ControlRow& row : rows) {
        places += row.tabPlace > 0 ? 1 : 0;
    }
    for (int place = 1; place <= places; ++place) {
        if (std::ranges::count(rows, place, &ControlRow::tabPlace) != 1) {
            return false;
        }
    }
    return true;
}

constexpr ControlKind kindFor(Role role) {
    switch (role) {
        case Role::ProgramOption:
        case Role::CategoryOption:
            return ControlKind::Option;
        case Role::HoursInput:
        case Role::CurrentExpInput:
        case Role::DesiredLevelInput:
            return ControlKind::TextBox;
        case Role::CalculateByHours:
        case Role::CalculateByLevel:
            return ControlKind::Button;
        case Role::SpeciesList:
        case Role::HatchList:
            return ControlKind::List;
        case Role::SiteLink:
            return ControlKind::SiteLink;
        case Role::None:
        case Role::Prompt:
        case Role::Result:
        case Role::GameVersionLabel:
            break;
    }
    return ControlKind::Label;
}

constexpr bool rolesFitTheirKinds(Rows rows) {
    return std::ranges::all_of(
        rows, [](const ControlRow& row) { return row.role == Role::None || row.kind == kindFor(row.role); });
}

constexpr int countOf(Rows rows, Role role, int category = 0) {
    return static_cast<int>(std::ranges::count_if(
        rows, [role, category](const ControlRow& row) { return row.role == role && row.category == category; }));
}

// The wiring reaches each control it needs exactly once: one of each role, one per category or calculator.
constexpr bool everyRoleIsFilledOnce(Rows rows) {
    for (const Role role : {Role::HoursInput, Role::CurrentExpInput, Role::DesiredLevelInput, Role::CalculateByHours,
                            Role::HatchList, Role::Prompt, Role::GameVersionLabel, Role::SiteLink}) {
        if (countOf(rows, role) != 1) {
            return false;
        }
    }
    for (int category = 1; category <= kCategoryCount; ++category) {
        for (const Role role : {Role::CalculateByLevel, Role::CategoryOption, Role::SpeciesList}) {
            if (countOf(rows, role, category) != 1) {
                return false;
            }
        }
    }
    for (const ProgramOption shown : {ByHours, ByLevel, Hatching}) {
        if (std::ranges::count_if(rows, [shown](const ControlRow& row) {
                return row.role == Role::ProgramOption && row.selects == shown;
            }) != 1) {
            return false;
        }
    }
    // Each label a calculation writes to is one control; the minutes box is data, and no control.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (rows[i].role == Role::Result && rows[j].role == Role::Result && rows[i].result == rows[j].result) {
                return false;
            }
        }
        if (rows[i].role == Role::Result && rows[i].result == Control::Text2) {
            return false;
        }
    }
    return countOf(rows, Role::CalculateByLevel) + countOf(rows, Role::CategoryOption) +
               countOf(rows, Role::SpeciesList) ==
           0;
}

// Pixel spans, first and last pixel included.
struct Span {
    int first, last;
    constexpr bool meets(Span other) const { return first <= other.last && other.first <= last; }
};

constexpr Span boxSpan(int twips, int lengthTwips) {
    return {twipsToPixels(twips), twipsToPixels(twips) + twipsToPixels(lengthTwips) - 1};
}

// The pixels a line covers across its length, its width centred on the twips.
constexpr Span lineSpan(int fromTwips, int toTwips) {
    return {std::min(twipsToPixels(fromTwips), twipsToPixels(toTwips)) - kLinePixels / 2,
            std::max(twipsToPixels(fromTwips), twipsToPixels(toTwips)) + kLinePixels / 2};
}

constexpr bool covers(const ControlRow& row, const TwipsLine& line) {
    return boxSpan(row.rect.left, row.rect.width).meets(lineSpan(line.x1, line.x2)) &&
           boxSpan(row.rect.top, row.rect.height).meets(lineSpan(line.y1, line.y2));
}

// A control that paints its whole box keeps off the lines; a framed one stays inside its frame.
constexpr bool opaqueControlsLeaveTheLinesWhole(Rows rows, std::span<const TwipsLine> lines) {
    return std::ranges::none_of(rows, [lines](const ControlRow& row) {
        return row.isOpaque() && !row.inFrame &&
               std::ranges::any_of(lines, [&row](const TwipsLine& line) { return covers(row, line); });
    });
}

static_assert(namesAreUnique(kRows), "each control has a name of its own");
static_assert(framedRowsFollowTheirFrame(kRows), "a framed control follows its frame, on the frame's panel");
static_assert(labelsPrecedeTheirControls(kRows), "a label labels the text box or list right after it");
static_assert(tabPlacesRunFromOne(kRows), "the Tab places run 1, 2, 3... without a gap or a double");
static_assert(rolesFitTheirKinds(kRows), "each role is played by the kind of control the wiring expects");
static_assert(everyRoleIsFilledOnce(kRows), "the wiring finds each control it needs exactly once");
static_assert(opaqueControlsLeaveTheLinesWhole(kRows, kLines), "no control paints over a white line");

}  // namespace

std::span<const ControlRow> mainControls() {
    return kRows;
}

std::span<const TwipsLine> mainLines() {
    return kLines;
}

}  // namespace tavrin::ui
