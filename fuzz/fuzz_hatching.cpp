// Input, from the back: the game version, the number format and a row of the hatch table (or none); then, from
// the front, the species name ended by a backslash and one more byte, and the rest is the egg-steps text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "format_maker.h"
#include "fuzz_check.h"
#include "hours_check.h"
#include "tavrin/calculations.h"
#include "tavrin/english_text.h"
#include "tavrin/species_data.h"

namespace {

using tavrin::Control;
using tavrin::fuzzing::check;

void checkOutcome(const std::string& name, const std::string& steps, const tavrin::CalcOutcome& outcome,
                  const tavrin::NumberFormat& format) {
    if (outcome.message) {
        check(outcome.updates.empty(), "a rejected hatching input changed controls");
        return;
    }
    check(outcome.updates.size() == 3, "hatching result is not three updates");
    check(outcome.updates[0].control == Control::Label20 && tavrin::inEnglish(outcome.updates[0]) == name + " takes",
          "Label20 is not the name");
    check(outcome.updates[1].control == Control::Label21 && tavrin::inEnglish(outcome.updates[1]) == steps + " steps",
          "Label21 is not the steps");
    tavrin::fuzzing::checkHoursUpdate(outcome.updates[2], Control::Label24, "", format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::GameVersion version = tavrin::fuzzing::consumeVersion(input);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    const bool builtIn = input.ConsumeBool();
    const auto table = tavrin::hatchTable();
    const auto& row = table[input.ConsumeIntegralInRange<std::size_t>(0, table.size() - 1)];
    std::string name = input.ConsumeRandomLengthString();
    std::string steps = input.ConsumeRemainingBytesAsString();
    if (builtIn) {
        name = row.name;
        steps = std::to_string(row.steps);
    }
    const auto outcome = tavrin::calculateHatching(name, steps, version, format);
    check(!builtIn || !outcome.message, "a built-in hatch row gave a message");
    checkOutcome(name, steps, outcome, format);
    return 0;
}
