#include "tavrin/calculations.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tavrin/experience_tables.h"

namespace tavrin {

namespace {

// 402 hours at FR/LG's 68 points a minute (1,640,160) are the first whole hours past 1,640,000, the most
// experience any Pokemon can have; the check lets 402 itself through.
constexpr double kMaxHours = 402.0;
// The highest level in the games, and the last entry of every experience table.
constexpr double kMaxLevel = 100.0;
// Exclusive: the tables start at level 2, as no Pokemon is raised to level 1.
constexpr double kMinLevel = 1.0;

using Figures = std::vector<std::string>;

CalcOutcome rejection(Message message) {
    return CalcOutcome{{}, message};
}

// Writes a computed value as the text the next step reads back. nullopt where the value is not finite or
// rounds, at 15 digits, beyond the largest double, so that no "inf" or unreadable text ever reaches a label.
std::optional<std::pair<std::string, double>> roundTrip(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    std::string text = toPlainText(value, format);
    const std::optional<double> readBack = toNumber(text, format);
    if (!readBack) {
        return std::nullopt;
    }
    return std::pair{std::move(text), *readBack};
}

}  // namespace

CalcOutcome calculateByHours(std::string_view hoursText, GameVersion version, const NumberFormat& format) {
    const double rate = expPerMinute(version);
    const std::optional<double> hours = toNumber(hoursText, format);
    if (!hours) {
        return rejection(Message::HoursNotANumber);
    }
    if (*hours > kMaxHours) {
        return rejection(Message::TooManyHours);
    }
    // Only hours far below zero can leave the double range on the way. The experience is worked out from the
    // minutes as their text reads, 6 for 0.1 hours, not from the unrounded product.
    const auto minutes = roundTrip(*hours * 60.0, format);
    if (!minutes) {
        return rejection(Message::TooFewHours);
    }
    const double experience = minutes->second * rate;
    if (!std::isfinite(experience)) {
        return rejection(Message::TooFewHours);
    }
    CalcOutcome outcome;
    outcome.updates.reserve(2);
    outcome.updates.push_back({Control::Label1, Phrase::ExpGained, Figures{toPlainText(experience, format)}});
    outcome.updates.push_back({Control::Label4, Phrase::HoursRun, Figures{std::string(hoursText)}});
    return outcome;
}

CalcOutcome calculateByLevel(std::string_view currentExpText, std::string_view desiredLevelText,
                             std::string_view requiredExpText, GameVersion version, const NumberFormat& format) {
    const double rate = expPerHour(version);
    const std::optional<double> level = toNumber(desiredLevelText, format);
    if (!level) {
        return rejection(Message::LevelNotANumber);
    }
    if (*level > kMaxLevel) {
        return rejection(Message::LevelTooHigh);
    }
    const std::optional<double> current = toNumber(currentExpText, format);
    if (!current) {
        return rejection(Message::ExpNotANumber);
    }
    if (*current <= 0.0) {
        return rejection(Message::ExpTooLow);
    }
    if (*level <= kMinLevel) {
        return rejection(Message::LevelTooLow);
    }
    // Read before any update: a rejection here must leave Label11 as it was.
    const std::optional<double> required = toNumber(requiredExpText, format);
    if (!required) {
        return rejection(Message::ExpOutOfRange);
    }
    auto hours = roundTrip((*required - *current) / rate, format);
    if (!hours) {
        return rejection(Message::ExpOutOfRange);
    }
    // The sign is judged on the hours text, as shown, not on the unrounded quotient.
    const bool tooManyPoints = hours->second < 0.0;
    std::optional<std::string> hoursShown;
    if (!tooManyPoints) {
        hoursShown = toTwoDecimalText(hours->first, format);
        if (!hoursShown) {
            return rejection(Message::ExpOutOfRange);
        }
    }
    CalcOutcome outcome;
    outcome.updates.reserve(2);
    // The desired level is echoed even when the hours are rejected.
    outcome.updates.push_back({Control::Label11, Phrase::LevelReached, Figures{std::string(desiredLevelText)}});
    if (tooManyPoints) {
        outcome.message = Message::TooManyExp;
    } else {
        outcome.updates.push_back({Control::Label8, Phrase::HoursToLevel, Figures{std::move(*hoursShown)}});
    }
    return outcome;
}

CalcOutcome calculateByLevel(int category, std::string_view currentExpText, std::string_view desiredLevelText,
                             const RequiredExp& requiredExp, GameVersion version, const NumberFormat& format) {
    assert(category >= 1 && category <= kCategoryCount);
    return calculateByLevel(currentExpText, desiredLevelText,
                            requiredExp.valueBoxes[static_cast<std::size_t>(category - 1)], version, format);
}

CalcOutcome calculateHatching(std::string_view speciesName, std::string_view eggStepsText, GameVersion version,
                              const NumberFormat& format) {
    const double rate = expPerHour(version);
    const std::optional<double> steps = toNumber(eggStepsText, format);
    if (!steps) {
        return rejection(Message::StepsNotANumber);
    }
    const std::optional<std::string> hoursShown = toTwoDecimalText(toPlainText(*steps / rate, format), format);
    if (!hoursShown) {
        return rejection(Message::StepsOutOfRange);
    }
    CalcOutcome outcome;
    outcome.updates.reserve(3);
    outcome.updates.push_back({Control::Label20, Phrase::SpeciesTakes, Figures{std::string(speciesName)}});
    outcome.updates.push_back({Control::Label21, Phrase::EggSteps, Figures{std::string(eggStepsText)}});
    outcome.updates.push_back({Control::Label24, Phrase::HoursToHatch, Figures{*hoursShown}});
    return outcome;
}

}  // namespace tavrin
