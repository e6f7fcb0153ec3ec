/*
 * Turns each label of a result into one English pattern, together with the context and translator
 * comment it is translated by. The calculations pick a Phrase and hand over its figures as texts,
 * `patternOf` supplies the Pattern, and `filled` puts the figures in the place of %1. Figures stay
 * apart from the words until then, so the same calculation serves each language. The texts of one
 * result share a context, and the hatching texts before and after a choice share theirs.
 */
#pragma once

#include "tavrin/pattern.h"

namespace tavrin {

/**
 * The text of each label of a result, fixed captions included, and of the hatching result before a species is
 * chosen: one translatable sentence per result, one pattern per label, so that a translation may move words from
 * one label of a result to another, or leave one empty.
 */
enum class Phrase {
    // By hours: You would gain | 408 | exp points in | 0.1 hours.
    YouWouldGain,
    // `calculateByHours` fills this from the minutes it has rounded to text and read back: 0.1
    // hours are 6 minutes, at 68 points a minute 408.
    ExpGained,
    ExpPointsIn,
    // Carries the player's own text rather than the number read from it, so hours typed as "1e-1"
    // are shown as "1e-1".
    HoursRun,
    // By level: You'd get to | level | 50 | in 30.64 hours.
    YoudGetTo,
    Level,
    // `calculateByLevel` sets this even when the current experience is already past the required
    // one. The message TooManyExp then takes the place of HoursToLevel, whose label gets no
    // update.
    LevelReached,
    HoursToLevel,
    // Hatching: Abra takes | 5120 steps | to hatch, so | it would take | 1.25 hours.
    SpeciesTakes,
    // The egg steps go in as the text handed to `calculateHatching`, with no rounding or
    // regrouping.
    EggSteps,
    ToHatchSo,
    ItWouldTake,
    // At 68 points a minute, or 4080 an hour, 5120 steps give 1.2549 hours, shown as "1.25".
    HoursToHatch,
    // Hatching before a species is chosen: takes | steps | to hatch, so | it would take | hours.
    SpeciesBeforeChoice,
    // A phrase apart from EggSteps because `filled` leaves a %n without its figure as it is: "%1
    // steps" would show its placeholder while there is no species.
    StepsBeforeChoice,
    HoursBeforeChoice,
};
// The enumerators have no explicit values, so they run without gaps from 0 to this one, 15.
inline constexpr Phrase kLastPhrase = Phrase::HoursBeforeChoice;  // new phrases come before it, or take its place here

// The pointers in the Pattern are to string literals, so they stay valid for the whole run and the
// Pattern can be copied freely. Context, source and comment together identify a translation:
// rewording even the comment detaches the translations made under the old one.
constexpr Pattern patternOf(Phrase phrase) {
    // Without a default case, compilers that check switches over enums can warn when a new phrase
    // has no pattern.
    switch (phrase) {
        case Phrase::YouWouldGain:
            return TAVRIN_TR_NOOP3(
                "ByHoursResult", "You would gain",
                "By-hours result, label 1 of 4. The labels read: You would gain | 408 | exp points in | 0.1 hours. "
                "Words may move between the labels; a lone space leaves a label empty.");
        // The adjacent literals of the comment join into one string and form one macro argument. A
        // comma between them would make a fourth argument, which the macro does not take.
        case Phrase::ExpGained:
            return TAVRIN_TR_NOOP3(
                "ByHoursResult", "%1",
                "By-hours result, label 2 of 4: %1 is the experience points gained. The labels read: You would gain |"
                " 408 | exp points in | 0.1 hours. Words may move between the labels; a lone space leaves a label "
                "empty.");
        case Phrase::ExpPointsIn:
            return TAVRIN_TR_NOOP3(
                "ByHoursResult", "exp points in",
                "By-hours result, label 3 of 4. The labels read: You would gain | 408 | exp points in | 0.1 hours. "
                "Words may move between the labels; a lone space leaves a label empty.");
        case Phrase::HoursRun:
            return TAVRIN_TR_NOOP3(
                "ByHoursResult", "%1 hours.",
                "By-hours result, label 4 of 4: %1 is the hours as the player typed them. The labels read: You would "
                "gain | 408 | exp points in | 0.1 hours. Words may move between the labels; a lone space leaves a "
                "label empty.");
        case Phrase::YoudGetTo:
            return TAVRIN_TR_NOOP3(
                "ByLevelResult", "You'd get to",
                "By-level result, label 1 of 4. The labels read: You'd get to | level | 50 | in 30.64 hours. Words "
                "may move between the labels; a lone space leaves a label empty.");
        case Phrase::Level:
            return TAVRIN_TR_NOOP3(
                "ByLevelResult", "level",
                "By-level result, label 2 of 4. The labels read: You'd get to | level | 50 | in 30.64 hours. Words "
                "may move between the labels; a lone space leaves a label empty.");
        // The source "%1" is also that of ExpGained; the context and the comment keep the two
        // translations apart.
        case Phrase::LevelReached:
            return TAVRIN_TR_NOOP3(
                "ByLevelResult", "%1",
                "By-level result, label 3 of 4: %1 is the desired level as the player typed it. The labels read: "
                "You'd get to | level | 50 | in 30.64 hours. Words may move between the labels; a lone space leaves a"
                " label empty.");
        // One figure comes with this phrase, so a translation may place %1 anywhere in it, but a
        // %2 would stay on the label as typed.
        case Phrase::HoursToLevel:
            return TAVRIN_TR_NOOP3(
                "ByLevelResult", "in %1 hours.",
                "By-level result, label 4 of 4: %1 is the hours of the trick, with two decimals. The labels read: "
                "You'd get to | level | 50 | in 30.64 hours. Words may move between the labels; a lone space leaves a"
                " label empty.");
        case Phrase::SpeciesTakes:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "%1 takes",
                "Hatching result, label 1 of 5: %1 is the species' name. The labels read: Abra takes | 5120 steps | "
                "to hatch, so | it would take | 1.25 hours. Words may move between the labels; a lone space leaves a "
                "label empty.");
        case Phrase::EggSteps:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "%1 steps",
                "Hatching result, label 2 of 5: %1 is the egg steps. The labels read: Abra takes | 5120 steps | to "
                "hatch, so | it would take | 1.25 hours. Words may move between the labels; a lone space leaves a "
                "label empty.");
        case Phrase::ToHatchSo:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "to hatch, so",
                "Hatching result, label 3 of 5. The labels read: Abra takes | 5120 steps | to hatch, so | it would "
                "take | 1.25 hours. Words may move between the labels; a lone space leaves a label empty.");
        case Phrase::ItWouldTake:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "it would take",
                "Hatching result, label 4 of 5. The labels read: Abra takes | 5120 steps | to hatch, so | it would "
                "take | 1.25 hours. Words may move between the labels; a lone space leaves a label empty.");
        // HoursRun has the same source, "%1 hours.", but there the figure is the player's text and
        // here a computed one, so each can be worded for its own sentence.
        case Phrase::HoursToHatch:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "%1 hours.",
                "Hatching result, label 5 of 5: %1 is the hours of the trick, with two decimals. The labels read: "
                "Abra takes | 5120 steps | to hatch, so | it would take | 1.25 hours. Words may move between the "
                "labels; a lone space leaves a label empty.");
        case Phrase::SpeciesBeforeChoice:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "takes",
                "Hatching result before a species is chosen, label 1 of 5. Labels 3 and 4 are those of the result. "
                "The labels read: takes | steps | to hatch, so | it would take | hours. Words may move between the "
                "labels; a lone space leaves a label empty.");
        case Phrase::StepsBeforeChoice:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "steps",
                "Hatching result before a species is chosen, label 2 of 5. Labels 3 and 4 are those of the result. "
                "The labels read: takes | steps | to hatch, so | it would take | hours. Words may move between the "
                "labels; a lone space leaves a label empty.");
        case Phrase::HoursBeforeChoice:
            return TAVRIN_TR_NOOP3(
                "HatchingResult", "hours.",
                "Hatching result before a species is chosen, label 5 of 5. Labels 3 and 4 are those of the result. "
                "The labels read: takes | steps | to hatch, so | it would take | hours. Words may move between the "
                "labels; a lone space leaves a label empty.");
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer. All three
    // pointers are then null, so the result must not be read as text.
    return {};
}

}  // namespace tavrin
