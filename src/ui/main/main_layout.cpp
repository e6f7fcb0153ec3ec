#include "ui/main/main_layout.h"

namespace tavrin::ui {
namespace {

using enum ControlKind;
using enum ControlLook;

constexpr ControlRow kRows[] = {
    // Left column: program options and inputs.
    {Frame, "Frame2", nullptr, "Choose Program Option", {120, 120, 1935, 1095}},
    {Option, "Option1", "Frame2", "Calculate by hours", {120, 240, 1695, 255}},
    {Option, "Option2", "Frame2", "Calculate by level", {120, 500, 1695, 255}},
    {Option, "Option9", "Frame2", "Calculate hatching", {120, 760, 1695, 255}},
    {Label, "Label5", nullptr, "Input Hours:", {240, 1320, 1695, 255}},
    {TextBox, "Text1", nullptr, "0", {240, 1560, 1695, 285}},
    {Label, "Label6", nullptr, "Input Current Exp:", {240, 1920, 1695, 255}},
    {TextBox, "Text3", nullptr, "1", {240, 2160, 1695, 285}},
    {Label, "Label7", nullptr, "Input Desired level:", {240, 2520, 1695, 255}},
    {TextBox, "Text4", nullptr, "2", {240, 2760, 1695, 285}},
    {Button, "calhours", nullptr, "Calculate", {240, 3440, 1695, 375}},
    {Button, "cat1", nullptr, "Calculate", {240, 3435, 1695, 375}},
    {Button, "cat2", nullptr, "Calculate", {240, 3440, 1695, 375}},
    {Button, "cat3", nullptr, "Calculate", {240, 3440, 1695, 375}},
    {Button, "cat4", nullptr, "Calculate", {240, 3440, 1695, 375}},
    {Button, "cat5", nullptr, "Calculate", {240, 3440, 1695, 375}},
    {Button, "cat6", nullptr, "Calculate", {240, 3440, 1695, 375}},
    // Widened on either side (from 240, 1695 wide), so that the prompt shows whole in the 8-point default font.
    {Label, "Label13", nullptr, "Select an Exp Category", {195, 3480, 1785, 255}},

    // Middle column: species lists by category, or the hatch list, over the version label.
    {Label, "Label14", nullptr, "600,000 EXP", {2280, 120, 1575, 255}, Header},
    {List, "List7", nullptr, nullptr, {2280, 360, 1575, 645}},
    {Label, "Label15", nullptr, "800,000 EXP", {3960, 120, 1575, 255}, Header},
    {List, "List8", nullptr, nullptr, {3960, 360, 1575, 645}},
    {Label, "Label17", nullptr, "1,000,000 EXP", {2280, 1200, 1575, 255}, Header},
    {List, "List9", nullptr, nullptr, {2280, 1440, 1575, 645}},
    {Label, "Label18", nullptr, "1,059,860 EXP", {3960, 1200, 1575, 255}, Header},
    {List, "List10", nullptr, nullptr, {3960, 1440, 1575, 645}},
    {Label, "Label16", nullptr, "1,250,000 EXP", {2280, 2280, 1575, 255}, Header},
    {List, "List11", nullptr, nullptr, {2280, 2520, 1575, 645}},
    {Label, "Label19", nullptr, "1,640,000 EXP", {3960, 2280, 1575, 255}, Header},
    {List, "List12", nullptr, nullptr, {3960, 2520, 1575, 645}},
    {Label, "Label12", nullptr, "Egg to Hatch", {2280, 120, 3255, 255}, Header},
    {List, "List13", nullptr, nullptr, {2280, 360, 3255, 2790}},
    {Label, "themode", nullptr, "FR/LG Mode", {2280, 3600, 3255, 375}, Mode},

    // Right column: category options or hatching result, then the by-hours and by-level results.
    {Frame, "Frame1", nullptr, "Exp Category", {5760, 120, 2775, 1740}},
    {Option, "Option3", "Frame1", "600,000", {120, 360, 1095, 255}},
    {Option, "Option4", "Frame1", "800,000", {120, 840, 1095, 255}},
    {Option, "Option5", "Frame1", "1,000,000", {120, 1320, 1095, 255}},
    {Option, "Option6", "Frame1", "1,059,860", {1440, 360, 1095, 255}},
    {Option, "Option7", "Frame1", "1,250,000", {1440, 840, 1095, 255}},
    {Option, "Option8", "Frame1", "1,640,000", {1440, 1320, 1095, 255}},
    {Label, "Label20", nullptr, "takes", {6360, 360, 1575, 255}},
    {Label, "Label21", nullptr, "steps", {6600, 600, 1095, 255}},
    {Label, "Label22", nullptr, "to hatch, so", {6600, 840, 1095, 255}},
    {Label, "Label23", nullptr, "it would take", {6600, 1080, 1095, 255}},
    {Label, "Label24", nullptr, "hours.", {6600, 1320, 1095, 255}},
    {Label, "Label2", nullptr, "You would gain", {5850, 2040, 1155, 255}},  // widened as Label13, from 5880, 1095
    {Label, "Label1", nullptr, "0", {5880, 2280, 1095, 255}},
    {Label, "Label3", nullptr, "exp points in", {5880, 2520, 1095, 255}},
    {Label, "Label4", nullptr, "0 hours.", {5880, 2760, 1095, 255}},
    {Label, "Label10", nullptr, "You'd get to", {7320, 2040, 1095, 255}},
    {Label, "Label9", nullptr, "level", {7320, 2280, 1095, 255}},
    {Label, "Label11", nullptr, "0", {7320, 2520, 1095, 255}},
    {Label, "Label8", nullptr, "in 0 hours.", {7080, 2760, 1575, 255}},

    // Footer of the right column; the logo runs 75 twips past the client area and is cut there.
    {Label, "Label33", nullptr, "Tavrin  Version 1.0", {5760, 3495, 2055, 255}, Footer},
    {SiteLink, "Label32", nullptr, nullptr, {5760, 3840, 2055, 255}, Link},
    {Logo, "Image1", nullptr, nullptr, {7620, 3100, 1125, 1125}},
};

constexpr TwipsLine kLines[] = {
    {15, 0, 15, 4200},         // Line1: left edge
    {2160, 4200, 2160, 0},     // Line2: left column / middle column
    {2160, 3360, 5640, 3360},  // Line3: above the version label
    {5640, 4200, 5640, 0},     // Line4: middle column / right column
    {0, 4200, 8640, 4200},     // Line5: bottom edge
    {8640, 4200, 8640, 0},     // Line6: right edge
    {5640, 3120, 8640, 3120},  // Line7: above the footer
};

}  // namespace

std::span<const ControlRow> mainLayout() {
    return kRows;
}

std::span<const TwipsLine> mainLines() {
    return kLines;
}

}  // namespace tavrin::ui
