#include "plain_text_reference.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tavrin::fuzzing {

namespace {

// The 15 significant digits of a finite value, correctly rounded, and the decimal exponent of the first.
struct RoundedDigits {
    std::array<char, 15> digits;
    std::size_t count = 0;  // without trailing zeros; 0 for zero
    int exponent = 0;
    bool negative = false;
};

RoundedDigits roundTo15Digits(double value) {
    // "d.dddddddddddddde+ddd": at most 22 characters.
    std::array<char, 32> text;
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(value), std::chars_format::scientific, 14);
    RoundedDigits rounded;
    rounded.negative = std::signbit(value);
    rounded.digits[0] = text[0];
    for (std::size_t i = 1; i < rounded.digits.size(); ++i) {
        rounded.digits[i] = text[i + 1];
    }
    // std::from_chars takes no "+", so the exponent's sign is read apart.
    const char* const exponentSign = text.data() + 17;
    std::from_chars(exponentSign + 1, written.ptr, rounded.exponent);
    if (*exponentSign == '-') {
        rounded.exponent = -rounded.exponent;
    }
    rounded.count = rounded.digits.size();
    while (rounded.count > 0 && rounded.digits[rounded.count - 1] == '0') {
        --rounded.count;
    }
    return rounded;
}

void appendExponentForm(std::string& out, const RoundedDigits& rounded, std::string_view decimalSeparator) {
    out += rounded.digits[0];
    if (rounded.count > 1) {
        out += decimalSeparator;
        out.append(rounded.digits.data() + 1, rounded.count - 1);
    }
    out += 'E';
    out += rounded.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(rounded.exponent);
    if (magnitude < 10) {
        out += '0';
    }
    std::array<char, 8> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    out.append(digits.data(), written.ptr);
}

void appendFixedForm(std::string& out, const RoundedDigits& rounded, std::string_view decimalSeparator) {
    const std::string_view digits(rounded.digits.data(), rounded.count);
    if (rounded.exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-rounded.exponent - 1), '0');
        out += digits;
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(rounded.exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
        return;
    }
    out += digits.substr(0, integerDigits);
    out += decimalSeparator;
    out += digits.substr(integerDigits);
}

}  // namespace

std::string referencePlainText(double value, const NumberFormat& format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const RoundedDigits rounded = roundTo15Digits(value);
    if (rounded.count == 0) {
        return "0";
    }
    std::string out;
    const std::string_view decimalSeparator = decimalSeparatorOf(format);
    if (rounded.negative) {
        out += '-';
    }
    if (rounded.exponent >= 15 || rounded.exponent < -4) {
        appendExponentForm(out, rounded, decimalSeparator);
    } else {
        appendFixedForm(out, rounded, decimalSeparator);
    }
    return out;
}

}  // namespace tavrin::fuzzing
