#pragma once

#include <QtGlobal>
#include <string_view>

// The six help topics of the Instructions window, letter for letter, their spelling slips included.
namespace tavrin::ui::instructions_texts {

//: An Instructions topic's text; the box is 249 x 193 px and cuts off what does not fit.
inline constexpr std::string_view kGeneral = QT_TRANSLATE_NOOP(
    "Instructions",
    "Tavrin is a program that's designed to help you calculate the amount of experience points, levels you "
    "would gain, amount of time to hatch an egg, or amount of time to level up using the Viridian Gym or "
    "Daycare tricks in FR/LG and R/S, respectively.");

//: An Instructions topic's text; the box is 249 x 193 px and cuts off what does not fit.
inline constexpr std::string_view kVersions =
    QT_TRANSLATE_NOOP("Instructions",
                      "The formulas for calculating experience points and the such differ in FireRed/LeafGreen and "
                      "Ruby/Sapphire so you must specify which version you are using.");

//: An Instructions topic's text; the box is 249 x 193 px and cuts off what does not fit.
inline constexpr std::string_view kHours = QT_TRANSLATE_NOOP(
    "Instructions",
    "You can choose to calculate by hours which is very simple. You input the amount of hours that you would "
    "like to leave the GBA on, running the trick, and it will tell you how many exp points you will gain. "
    "(Figures are approximate).");

//: An Instructions topic's text; the box is 249 x 193 px and cuts off what does not fit.
inline constexpr std::string_view kLevel = QT_TRANSLATE_NOOP(
    "Instructions",
    "Alternatively, you can calculate by level. You input your current exp points (right as you put the "
    "Pokemon in daycare) and the desired level you'd like to be. Then select the Exp Category that your "
    "Pokemon belongs to and it will calculate approximately how long it will take to achieve the desired "
    "goal.");

//: An Instructions topic's text; the box is 249 x 193 px and cuts off what does not fit.
inline constexpr std::string_view kHatch = QT_TRANSLATE_NOOP(
    "Instructions",
    "This is very, very simple. Select the Pokemon that you are hatching from the list and it will tell you "
    "approxmiately how long you would need to perform the trick before it hatches. (Remember, it must be in "
    "your party for it to hatch!)");

//: An Instructions topic's text; the box is 249 x 193 px and cuts off what does not fit.
inline constexpr std::string_view kBugReport = QT_TRANSLATE_NOOP(
    "Instructions",
    "This link takes you to a page on my web site where you can submit your Bug Reports or General "
    "suggestions. I check these on a daily basis so if there's a problem or suggestion about the program - "
    "I'll know within 24 hours of the Bug Report.");

}  // namespace tavrin::ui::instructions_texts
