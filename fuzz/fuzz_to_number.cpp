// Input, from the back: the number format and the bits of a double; the rest is the text to read.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "format_maker.h"
#include "fuzz_check.h"
#include "rounding_reference.h"
#include "tavrin/number_text.h"
#include "text_checks.h"

namespace {

using tavrin::fuzzing::check;

// What toPlainText writes reads back as the value rounded to 15 digits, unless that rounding overflows.
void checkPlainTextRoundTrip(double value, const tavrin::NumberFormat& format) {
    const std::string text = tavrin::toPlainText(value, format);
    check(!tavrin::fuzzing::showsInfOrNan(text, format), "toPlainText wrote inf or nan");
    const auto readBack = tavrin::toNumber(text, format);
    if (!std::isfinite(tavrin::fuzzing::roundedTo15Digits(value))) {
        return;
    }
    check(readBack.has_value(), "toNumber cannot read what toPlainText wrote");
    check(tavrin::fuzzing::isRoundedTo15Digits(value, *readBack), "toNumber(toPlainText(x)) is not x to 15 digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    const auto bits = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    const std::string text = input.ConsumeRemainingBytesAsString();

    const auto value = tavrin::toNumber(text, format);
    if (value) {
        check(std::isfinite(*value), "toNumber gave inf or nan");
        checkPlainTextRoundTrip(*value, format);
    }
    if (std::isfinite(bits)) {
        checkPlainTextRoundTrip(bits, format);
    }
    return 0;
}
