#include "awkward_doubles.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace tavrin::fuzzing {

namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kMantissaBits = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;

// Numbers drawn from the 64 bits, more of them than the bits hold: the bits seed a splitmix64 sequence.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : m_state(seed) {}

    /** A number in [0, count). */
    std::uint64_t below(std::uint64_t count) { return next() % count; }
    /** A number in [least, most]. */
    int between(int least, int most) {
        return least + static_cast<int>(below(static_cast<std::uint64_t>(most - least) + 1));
    }

  private:
    std::uint64_t next() {
        m_state += 0x9E3779B97F4A7C15;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state;
};

// The double nearest to digits x 10^exponent: infinity above the range, zero or a subnormal below it.
double decimal(std::uint64_t digits, int exponent) {
    const std::string text = std::to_string(digits) + 'e' + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

// A decimal of `digitCount` significant digits, from below the least subnormal to above the largest double.
double decimalOf(int digitCount, Draw& draw) {
    const auto least = static_cast<std::uint64_t>(std::pow(10.0, digitCount - 1));
    const std::uint64_t digits = least + draw.below(9 * least);
    return decimal(digits, draw.between(-325 - digitCount, 309 - digitCount));
}

// A 15-digit decimal followed by a 5: as near as a double comes to a tie in the rounding to 15 digits.
double decimalHalf(Draw& draw) {
    const std::uint64_t digits = kTenTo14 + draw.below(9 * kTenTo14);
    return decimal(digits * 10 + 5, draw.between(-340, 292));
}

// A whole number of up to 15 digits and a half, which a double holds exactly: a true tie at 15 digits.
double binaryHalf(Draw& draw) {
    return static_cast<double>(draw.below(10 * kTenTo14)) + 0.5;
}

// The values where the written form changes, and the ends of the double range.
double edge(Draw& draw) {
    constexpr std::array<double, 9> kEdges = {1e15,
                                              999999999999999.5,
                                              1e-4,
                                              9.9999999999999995e-5,
                                              1.0,
                                              std::numeric_limits<double>::max(),
                                              std::numeric_limits<double>::min(),
                                              std::numeric_limits<double>::denorm_min(),
                                              0.0};
    return kEdges[draw.below(kEdges.size())];
}

// Whole numbers over small divisors, such as hours from steps or experience.
double ratio(Draw& draw) {
    const auto numerator = static_cast<double>(draw.below(100'000'000));
    return numerator / static_cast<double>(1 + draw.below(100'000));
}

// Moves `value` by up to four representable steps either way.
double nudged(double value, Draw& draw) {
    const int steps = draw.between(-4, 4);
    const double towards = steps < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    for (int i = 0; i < std::abs(steps); ++i) {
        value = std::nextafter(value, towards);
    }
    return value;
}

double awkwardMagnitude(std::uint64_t kind, Draw& draw) {
    switch (kind) {
        case 1:
            return std::bit_cast<double>(draw.below(kMantissaBits + 1));  // a subnormal, or zero
        case 2:
            return decimalOf(15, draw);
        case 3:
            return decimalOf(17, draw);
        case 4:
            return draw.below(2) == 0 ? decimalHalf(draw) : binaryHalf(draw);
        case 5:
            return nudged(decimal(1, draw.between(-324, 308)), draw);
        case 6:
            return nudged(edge(draw), draw);
        default:
            return ratio(draw);
    }
}

}  // namespace

double awkwardDouble(std::uint64_t bits) {
    const std::uint64_t kind = bits & 7;
    if (kind == 0) {
        return std::bit_cast<double>(bits);
    }
    Draw draw(bits);
    const double magnitude = awkwardMagnitude(kind, draw);
    return (bits & kSignBit) != 0 ? -magnitude : magnitude;
}

}  // namespace tavrin::fuzzing
