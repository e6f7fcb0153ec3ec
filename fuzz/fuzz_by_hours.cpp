// Input, from the back: the game version and the number format; the rest is the text of Text1.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "format_maker.h"
#include "fuzz_check.h"
#include "tavrin/calculations.h"
#include "tavrin/english_text.h"
#include "text_checks.h"

namespace {

using tavrin::Control;
using tavrin::fuzzing::check;

void checkNumberText(const tavrin::TextUpdate& update, Control control, const tavrin::NumberFormat& format) {
    check(update.control == control, "by-hours updates out of order");
    const std::string text = tavrin::inEnglish(update);
    check(!tavrin::fuzzing::showsInfOrNan(text, format), "by-hours result shows inf or nan");
    check(tavrin::toNumber(text, format).has_value(), "by-hours result is not a readable number");
}

void checkOutcome(const std::string& hours, const tavrin::CalcOutcome& outcome, const tavrin::NumberFormat& format) {
    const auto value = tavrin::toNumber(hours, format);
    if (outcome.message) {
        check(outcome.updates.empty(), "a rejected by-hours input changed controls");
        return;
    }
    check(value.has_value() && *value <= 402, "by-hours accepted an unreadable or too large number");
    check(outcome.updates.size() == 2, "by-hours result is not two updates");
    checkNumberText(outcome.updates[0], Control::Label1, format);
    check(outcome.updates[1].control == Control::Label4 && tavrin::inEnglish(outcome.updates[1]) == hours + " hours.",
          "Label4 is not the echo");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::GameVersion version = tavrin::fuzzing::consumeVersion(input);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    const std::string hours = input.ConsumeRemainingBytesAsString();
    checkOutcome(hours, tavrin::calculateByHours(hours, version, format), format);
    return 0;
}
