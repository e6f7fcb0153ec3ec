#include "rounding_reference.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tavrin::fuzzing {

namespace {

constexpr int kDigits = 15;

// Every digit of a double: the longest exact expansion has 767 significant digits.
std::string exactDigits(double value, int& exponent, bool& negative) {
    char text[1024];
    std::snprintf(text, sizeof text, "%.780e", value);
    std::string all(text);
    negative = all.front() == '-';
    const auto e = all.find('e');
    exponent = std::atoi(all.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (all[i] != '.') {
            digits += all[i];
        }
    }
    return digits;
}

bool isTie(const std::string& digits) {
    return digits[kDigits] == '5' && digits.find_first_not_of('0', kDigits + 1) == std::string::npos;
}

// The kept digits one unit larger in the last place, as a number.
double awayFromZero(std::string kept, int exponent, bool negative) {
    int i = kDigits - 1;
    for (; i >= 0 && kept[i] == '9'; --i) {
        kept[i] = '0';
    }
    if (i < 0) {
        kept.insert(kept.begin(), '1');
        ++exponent;
    } else {
        ++kept[i];
    }
    const std::string text = (negative ? "-0." : "0.") + kept + "e" + std::to_string(exponent + 1);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double roundedTo15Digits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", kDigits - 1, value);
    return std::strtod(text, nullptr);
}

// The full expansion is costly, so it is made only when the quick answer is no.
bool isRoundedTo15Digits(double value, double candidate) {
    if (candidate == roundedTo15Digits(value)) {
        return true;
    }
    int exponent = 0;
    bool negative = false;
    const std::string digits = exactDigits(value, exponent, negative);
    return isTie(digits) && candidate == awayFromZero(digits.substr(0, kDigits), exponent, negative);
}

}  // namespace tavrin::fuzzing
