// Input, from the back: the number format; the rest is the text to write with two decimals.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "format_maker.h"
#include "fuzz_check.h"
#include "tavrin/number_text.h"
#include "text_checks.h"

namespace {

using tavrin::fuzzing::check;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a two-decimal text read by its known shape, [-] digits and group separators, decimal separator,
// two digits, so that no ambiguity between made-up separators gets in the way.
double shapedValue(std::string_view text, const tavrin::NumberFormat& format) {
    const std::string_view& decimal = format.decimalSeparator;
    check(text.size() >= decimal.size() + 2, "two-decimal text too short");
    const std::string_view cents = text.substr(text.size() - 2);
    check(isDigit(cents[0]) && isDigit(cents[1]), "two-decimal text does not end in two digits");
    std::string_view whole = text.substr(0, text.size() - 2);
    check(whole.ends_with(decimal), "two-decimal text has no decimal separator before its decimals");
    whole.remove_suffix(decimal.size());
    std::string plain = whole.starts_with('-') ? "-" : "";
    for (std::size_t i = plain.size(); i < whole.size();) {
        if (whole.substr(i).starts_with(format.groupSeparator)) {
            i += format.groupSeparator.size();
            continue;
        }
        check(isDigit(whole[i]), "two-decimal text holds more than digits and separators");
        plain += whole[i++];
    }
    plain += "." + std::string(cents);
    return std::strtod(plain.c_str(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const tavrin::NumberFormat format = tavrin::fuzzing::consumeFormat(input);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const auto value = tavrin::toNumber(text, format);
    const auto twoDecimals = tavrin::toTwoDecimalText(text, format);
    check(value.has_value() == twoDecimals.has_value(), "toTwoDecimalText and toNumber disagree on failing");
    if (!twoDecimals) {
        return 0;
    }
    check(!tavrin::fuzzing::showsInfOrNan(*twoDecimals, format), "toTwoDecimalText wrote inf or nan");
    const double shown = shapedValue(*twoDecimals, format);
    // Half a cent from rounding, plus what doubles can hold of the two values.
    const double allowed = 0.005 + 1e-12 + std::fabs(*value) * 1e-14;
    check(std::fabs(shown - *value) <= allowed, "toTwoDecimalText shows another value");
    return 0;
}
