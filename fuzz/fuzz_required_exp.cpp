// Input, from the back: the number format; then, from the front, up to four edits of Text4, each ended by a
// backslash and one more byte.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

#include "format_maker.h"
#include "fuzz_check.h"
#include "tavrin/experience_tables.h"

namespace {

using tavrin::fuzzing::check;

// Each value box holds its table's current entry, in digits the by-level calculation can read.
void checkState(const tavrin::RequiredExp& state, const tavrin::NumberFormat& format) {
    check(state.currentIndex >= 0 && state.currentIndex < tavrin::kLevelEntries, "current entry outside the tables");
    for (int category = 1; category <= tavrin::kCategoryCount; ++category) {
        const auto boxValue = tavrin::toNumber(state.valueBoxes[category - 1], format);
        check(boxValue.has_value(), "a value box holds an unreadable text");
        check(*boxValue == tavrin::experienceTable(category)[state.currentIndex],
              "a value box differs from its table's current entry");
    }
}

// A readable level whose index the tables hold moves every table there.
void checkMove(const tavrin::RequiredExp& state, const std::string& text, const tavrin::NumberFormat& format) {
    const auto level = tavrin::toNumber(text, format);
    const auto index = level ? tavrin::toLevelIndex(*level - 2) : std::nullopt;
    if (index && *index >= 0 && *index < tavrin::kLevelEntries) {
        check(state.currentIndex == *index, "the current entry did not move to the desired level");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    tavrin::RequiredExp state = tavrin::initExperienceTables();
    checkState(state, format);
    for (int edit = 0; edit < 4 && input.remaining_bytes() > 0; ++edit) {
        const std::string level = input.ConsumeRandomLengthString();
        tavrin::updateRequiredExp(state, level, format);
        checkState(state, format);
        checkMove(state, level, format);
    }
    return 0;
}
