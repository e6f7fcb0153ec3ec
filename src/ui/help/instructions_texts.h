#pragma once

#include <string_view>

// The six help topics of the Instructions window, letter for letter, their spelling slips included.
namespace tavrin::ui::instructions_texts {

inline constexpr std::string_view kGeneral =
    "Tavrin is a program that's designed to help you calculate the amount of experience points, levels you "
    "would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or "
    "Daycare tricks in FR/LG and R/S, respectively.";

inline constexpr std::string_view kVersions =
    "The formulas for calculating experience points and the such differ in FireRed/LeafGreen and "
    "Ruby/Sapphire so you must specify which version you are using.";

inline constexpr std::string_view kHours =
    "You can choose to calculate by hours which is very simple. You input the amount of hours that you would "
    "like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. "
    "(Figures are approximate).";

inline constexpr std::string_view kLevel =
    "Alternatively, you can calculate by level. You input your current exp points (right as you put the "
    "Pokemon in daycare) and the desired level you'd like to be. Then select the Exp Category that your "
    "Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired "
    "goal.";

inline constexpr std::string_view kHatch =
    "This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you "
    "approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in "
    "your party for it to hatch!)";

inline constexpr std::string_view kBugReport =
    "This link takes you to a page on my web site where you can submit your Bug Reports or General "
    "suggestions. I check these on a daily basis so if there's a problem or suggestion about the program - "
    "I'll know within 24 hours of the Bug Report.";

}  // namespace tavrin::ui::instructions_texts
