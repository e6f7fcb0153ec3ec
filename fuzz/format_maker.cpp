#include "format_maker.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "tavrin/utf8.h"

namespace tavrin::fuzzing {

namespace {

// Index 0 is the default, so an input whose control bytes are zero reads under US-English settings.
const std::array<NumberFormat, 6> kCommonFormats = {{
    {".", ",", {3}, true},
    {",", ".", {3}, true},
    {",", "\u202f", {3}, true},  // narrow no-break space
    {".", "'", {3}, false},
    {".", ",", {3, 2}, true},
    {"\u066b", "\u066c", {3}, true},  // Arabic decimal and thousands separators
}};

bool isForbidden(char32_t codePoint) {
    return (codePoint >= '0' && codePoint <= '9') || codePoint == '+' || codePoint == '-' || codePoint == 'e' ||
           codePoint == 'E' || (codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

// Mostly ASCII, so separators often collide with what the input text holds.
char32_t consumeCodePoint(FuzzedDataProvider& input) {
    const std::uint32_t top = input.ConsumeBool() ? 0x7F : 0x10FFFF;
    const char32_t codePoint = input.ConsumeIntegralInRange<std::uint32_t>(1, top);
    return isForbidden(codePoint) ? '_' : codePoint;
}

std::string consumeSeparator(FuzzedDataProvider& input) {
    std::string separator;
    const int length = input.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < length; ++i) {
        appendUtf8(separator, consumeCodePoint(input));
    }
    return separator;
}

NumberFormat consumeMadeUpFormat(FuzzedDataProvider& input) {
    NumberFormat format;
    format.decimalSeparator = consumeSeparator(input);
    format.groupSeparator = consumeSeparator(input);
    if (format.groupSeparator == format.decimalSeparator) {
        format.groupSeparator += '\'';
    }
    format.grouping.clear();
    const int groups = input.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < groups; ++i) {
        format.grouping.push_back(input.ConsumeIntegralInRange(1, 9));
    }
    format.leadingZero = input.ConsumeBool();
    return format;
}

bool isValidSeparator(std::string_view separator) {
    return !separator.empty() && separator.find_first_of("0123456789+-eE") == std::string_view::npos;
}

}  // namespace

bool isValidFormat(const NumberFormat& format) {
    if (!isValidSeparator(format.decimalSeparator) || !isValidSeparator(format.groupSeparator) ||
        format.decimalSeparator == format.groupSeparator) {
        return false;
    }
    if (format.grouping.empty() || format.grouping.size() > 3) {
        return false;
    }
    for (const int size : format.grouping) {
        if (size < 1 || size > 9) {
            return false;
        }
    }
    return true;
}

NumberFormat consumeFormat(FuzzedDataProvider& input) {
    const auto choice = input.ConsumeIntegral<std::uint8_t>();
    NumberFormat format = choice < kCommonFormats.size() ? kCommonFormats[choice] : consumeMadeUpFormat(input);
    check(isValidFormat(format), "the format maker made an invalid format");
    return format;
}

GameVersion consumeVersion(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? GameVersion::RubySapphire : GameVersion::FireRedLeafGreen;
}

}  // namespace tavrin::fuzzing
