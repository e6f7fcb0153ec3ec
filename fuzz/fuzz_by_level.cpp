// Input, from the back: the game version, the category and the number format; then, from the front, the texts
// of Text3 and Text4, each ended by a backslash and one more byte, and the rest is the value box's text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "format_maker.h"
#include "fuzz_check.h"
#include "hours_check.h"
#include "tavrin/calculations.h"
#include "tavrin/english_text.h"
#include "tavrin/experience_tables.h"

namespace {

using tavrin::Control;
using tavrin::fuzzing::check;

struct Inputs {
    std::string currentExp;
    std::string desiredLevel;
    std::string requiredExp;
};

bool isEcho(const tavrin::TextUpdate& update, const std::string& desiredLevel) {
    return update.control == Control::Label11 && tavrin::inEnglish(update) == desiredLevel;
}

void checkOutcome(const Inputs& in, const tavrin::CalcOutcome& outcome, const tavrin::NumberFormat& format) {
    if (outcome.message) {
        if (*outcome.message == tavrin::Message::TooManyExp) {
            check(outcome.updates.size() == 1 && isEcho(outcome.updates[0], in.desiredLevel),
                  "too many exp must set Label11 only");
        } else {
            check(outcome.updates.empty(), "a rejected by-level input changed controls");
        }
        return;
    }
    check(outcome.updates.size() == 2 && isEcho(outcome.updates[0], in.desiredLevel),
          "by-level result does not echo the level");
    tavrin::fuzzing::checkHoursUpdate(outcome.updates[1], Control::Label8, "in ", format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::GameVersion version = tavrin::fuzzing::consumeVersion(input);
    const int category = input.ConsumeIntegralInRange(1, 6);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    Inputs in;
    in.currentExp = input.ConsumeRandomLengthString();
    in.desiredLevel = input.ConsumeRandomLengthString();
    in.requiredExp = input.ConsumeRemainingBytesAsString();
    tavrin::RequiredExp valueBoxes;
    valueBoxes.valueBoxes[static_cast<std::size_t>(category - 1)] = in.requiredExp;
    const auto outcome =
        tavrin::calculateByLevel(category, in.currentExp, in.desiredLevel, valueBoxes, version, format);
    checkOutcome(in, outcome, format);
    return 0;
}
