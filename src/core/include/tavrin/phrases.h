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

/* TRANSLATOR ByHoursResult

   The by-hours result, in 4 labels that read: You would gain | 408 | exp points in | 0.1 hours. Words may move
   between the labels of a result; a lone space leaves a label empty.
*/

/* TRANSLATOR ByLevelResult

   The by-level result, in 4 labels that read: You'd get to | level | 50 | in 30.64 hours. Words may move between
   the labels of a result; a lone space leaves a label empty.
*/

/* TRANSLATOR HatchingResult

   The hatching result, in 5 labels that read: Abra takes | 5120 steps | to hatch, so | it would take | 1.25 hours.
   Before a species is chosen, labels 1, 2 and 5 read: takes | steps | hours., and labels 3 and 4 are those of the
   result. Words may move between the labels of a result; a lone space leaves a label empty.
*/

constexpr Pattern patternOf(Phrase phrase) {
    switch (phrase) {
        case Phrase::YouWouldGain:
            //: Label 1 of 4.
            return TAVRIN_TR_NOOP("ByHoursResult", "You would gain");
        case Phrase::ExpGained:
            //: Label 2 of 4: %1 is the experience points gained.
            return TAVRIN_TR_NOOP("ByHoursResult", "%1");
        case Phrase::ExpPointsIn:
            //: Label 3 of 4.
            return TAVRIN_TR_NOOP("ByHoursResult", "exp points in");
        case Phrase::HoursRun:
            //: Label 4 of 4: %1 is the hours as the player typed them, which choose the plural form.
            return TAVRIN_TR_N_NOOP("ByHoursResult", "%1 hours.");
        case Phrase::YoudGetTo:
            //: Label 1 of 4.
            return TAVRIN_TR_NOOP("ByLevelResult", "You'd get to");
        case Phrase::Level:
            //: Label 2 of 4.
            return TAVRIN_TR_NOOP("ByLevelResult", "level");
        case Phrase::LevelReached:
            //: Label 3 of 4: %1 is the desired level as the player typed it.
            return TAVRIN_TR_NOOP("ByLevelResult", "%1");
        case Phrase::HoursToLevel:
            //: Label 4 of 4: %1 is the hours of the trick, with two decimals, which choose the plural form.
            return TAVRIN_TR_N_NOOP("ByLevelResult", "in %1 hours.");
        case Phrase::SpeciesTakes:
            //: Label 1 of 5: %1 is the species' name.
            return TAVRIN_TR_NOOP("HatchingResult", "%1 takes");
        case Phrase::EggSteps:
            //: Label 2 of 5: %1 is the egg steps.
            return TAVRIN_TR_NOOP("HatchingResult", "%1 steps");
        case Phrase::ToHatchSo:
            //: Label 3 of 5.
            return TAVRIN_TR_NOOP("HatchingResult", "to hatch, so");
        case Phrase::ItWouldTake:
            //: Label 4 of 5.
            return TAVRIN_TR_NOOP("HatchingResult", "it would take");
        case Phrase::HoursToHatch:
            //: Label 5 of 5: %1 is the hours of the trick, with two decimals, which choose the plural form.
            return TAVRIN_TR_N_NOOP("HatchingResult", "%1 hours.");
        case Phrase::SpeciesBeforeChoice:
            //: Label 1 of 5, before a species is chosen.
            return TAVRIN_TR_NOOP("HatchingResult", "takes");
        case Phrase::StepsBeforeChoice:
            //: Label 2 of 5, before a species is chosen.
            return TAVRIN_TR_NOOP("HatchingResult", "steps");
        case Phrase::HoursBeforeChoice:
            //: Label 5 of 5, before a species is chosen.
            return TAVRIN_TR_NOOP("HatchingResult", "hours.");
    }
    return {};
}

}  // namespace tavrin
