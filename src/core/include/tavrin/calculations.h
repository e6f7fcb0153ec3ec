#pragma once

#include <string_view>

#include "tavrin/calc_outcome.h"
#include "tavrin/experience_tables.h"
#include "tavrin/game_version.h"
#include "tavrin/number_text.h"

namespace tavrin {

/**
 * Experience gained in `hoursText` hours of the trick. Updates Label1 (the experience) and Label4 (the hours as
 * typed): "0.1" under FireRedLeafGreen gives "408" and "0.1 hours.".
 */
CalcOutcome calculateByHours(std::string_view hoursText, GameVersion version, const NumberFormat& format);

/**
 * Hours to raise a Pokemon from `currentExpText` points to the level `desiredLevelText`, whose total experience
 * is `requiredExpText` in its category. Updates Label11 and Label8 ("in 30.64 hours."), or gives a message.
 */
CalcOutcome calculateByLevel(std::string_view currentExpText, std::string_view desiredLevelText,
                             std::string_view requiredExpText, GameVersion version, const NumberFormat& format);

/** The same for a Pokemon of `category` (1..6), whose required experience is that category's value box. */
CalcOutcome calculateByLevel(int category, std::string_view currentExpText, std::string_view desiredLevelText,
                             const RequiredExp& requiredExp, GameVersion version, const NumberFormat& format);

/**
 * Hours to hatch the egg of `speciesName`, which takes `eggStepsText` steps. Updates Label20, Label21, Label24:
 * "Abra", "5120" under FireRedLeafGreen gives "Abra takes", "5120 steps", "1.25 hours.".
 */
CalcOutcome calculateHatching(std::string_view speciesName, std::string_view eggStepsText, GameVersion version,
                              const NumberFormat& format);

}  // namespace tavrin
