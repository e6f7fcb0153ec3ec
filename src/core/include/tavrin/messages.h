#pragma once

#include "tavrin/pattern.h"

namespace tavrin {

/** What a calculation that rejects its input tells the player, in a message box. */
enum class Message {
    HoursNotANumber,
    TooManyHours,
    TooFewHours,
    LevelNotANumber,
    LevelTooHigh,
    ExpNotANumber,
    ExpTooLow,
    LevelTooLow,
    ExpOutOfRange,
    TooManyExp,
    StepsNotANumber,
    StepsOutOfRange,
};
inline constexpr Message kLastMessage = Message::StepsOutOfRange;  // new messages come before it, or take its place

constexpr Pattern patternOf(Message message) {
    switch (message) {
        case Message::HoursNotANumber:
            return TAVRIN_TR_NOOP3("Messages", "You have not inputted a number of hours.",
                                   "Calculate by hours, when the hours typed are not a number.");
        case Message::TooManyHours:
            return TAVRIN_TR_NOOP3("Messages", "You have inputted too many hours.",
                                   "Calculate by hours, when the hours typed are more than 402.");
        case Message::TooFewHours:
            return TAVRIN_TR_NOOP3("Messages", "You have inputted too few hours.",
                                   "Calculate by hours, when the hours typed are so far below zero that nothing can "
                                   "be worked out.");
        case Message::LevelNotANumber:
            return TAVRIN_TR_NOOP3("Messages", "Your desired level is not a number.",
                                   "Calculate by level, when the desired level typed is not a number.");
        case Message::LevelTooHigh:
            return TAVRIN_TR_NOOP3("Messages", "Your desired level is too high.",
                                   "Calculate by level, when the desired level typed is above 100.");
        case Message::ExpNotANumber:
            return TAVRIN_TR_NOOP3("Messages", "Your experience points are not a number.",
                                   "Calculate by level, when the current experience points typed are not a number.");
        case Message::ExpTooLow:
            return TAVRIN_TR_NOOP3("Messages", "Your experience points are too low.",
                                   "Calculate by level, when the current experience points typed are 0 or less.");
        case Message::LevelTooLow:
            return TAVRIN_TR_NOOP3("Messages", "Your desired level is too low.",
                                   "Calculate by level, when the desired level typed is 1 or less.");
        case Message::ExpOutOfRange:
            return TAVRIN_TR_NOOP3("Messages", "Your experience points are out of range.",
                                   "Calculate by level, when the experience points still missing are too far out "
                                   "of range to work out the hours.");
        case Message::TooManyExp:
            return TAVRIN_TR_NOOP3("Messages", "You have inputted too many exp points.",
                                   "Calculate by level, when the current experience points typed are more than the "
                                   "desired level needs.");
        case Message::StepsNotANumber:
            return TAVRIN_TR_NOOP3("Messages", "The egg steps are not a number.",
                                   "Calculate hatching, when a species' egg steps are not a number.");
        case Message::StepsOutOfRange:
            return TAVRIN_TR_NOOP3("Messages", "The egg steps are out of range.",
                                   "Calculate hatching, when a species' egg steps are too many to work out the "
                                   "hours.");
    }
    return {};
}

}  // namespace tavrin
