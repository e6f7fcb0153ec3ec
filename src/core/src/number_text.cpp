#include "tavrin/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "decimal_scan.h"

namespace tavrin {
namespace {

using detail::ScannedDecimal;

// Beyond these orders a decimal is surely above the largest double, or surely below half the least one.
constexpr std::int64_t kOverflowOrder = 308;
constexpr std::int64_t kUnderflowOrder = -325;

double signedZero(bool negative) {
    return negative ? -0.0 : 0.0;
}

// The double nearest to the scanned value; nullopt where that is too large for a double.
std::optional<double> toDouble(ScannedDecimal& decimal) {
    if (decimal.digitCount == 0 || decimal.order() < kUnderflowOrder) {
        return signedZero(decimal.negative);
    }
    if (decimal.order() > kOverflowOrder) {
        return std::nullopt;
    }
    char* const first = decimal.chars.data();
    char* const digitsEnd = first + decimal.digitCount;
    *digitsEnd = 'e';
    // The order bounds keep the scale small enough for an int.
    const auto written = std::to_chars(digitsEnd + 1, first + decimal.chars.size(), static_cast<int>(decimal.scale));
    double value = 0.0;
    if (std::from_chars(first, written.ptr, value).ec == std::errc::result_out_of_range) {
        if (decimal.order() >= 0) {
            return std::nullopt;
        }
        return signedZero(decimal.negative);
    }
    return decimal.negative ? -value : value;
}

// The scanned value times 100, rounded half away from zero, as decimal digits (at least three of them).
class Hundredths {
  public:
    explicit Hundredths(const ScannedDecimal& decimal) {
        char* const digits = m_buffer.data() + kSlack;
        char* first = digits;
        std::size_t length = 0;
        if (decimal.digitCount != 0) {
            // Digits of the value at 10^-2 and above; the order bound keeps them within the buffer.
            const std::int64_t kept = decimal.order() + 3;
            if (kept > 0) {
                length = static_cast<std::size_t>(kept);
                const std::size_t copied = std::min(length, decimal.digitCount);
                std::copy_n(decimal.chars.data(), copied, digits);
                std::fill(digits + copied, digits + length, '0');
            }
            if (kept >= 0 && static_cast<std::size_t>(kept) < decimal.digitCount &&
                decimal.chars[static_cast<std::size_t>(kept)] >= '5' && roundUp(digits, length)) {
                --first;
                ++length;
            }
        }
        m_last = first + length;
        while (m_last - first < 3) {
            *--first = '0';
        }
        m_first = first;
    }
    // The digit views point into the object itself.
    Hundredths(const Hundredths&) = delete;
    Hundredths& operator=(const Hundredths&) = delete;

    std::string_view integerDigits() const { return {m_first, static_cast<std::size_t>(m_last - m_first - 2)}; }
    std::string_view decimals() const { return {m_last - 2, 2}; }
    bool isZero() const {
        return std::all_of(m_first, m_last, [](char c) { return c == '0'; });
    }

  private:
    // Adds one to the digits; true when the carry put a new leading 1 before them.
    static bool roundUp(char* digits, std::size_t length) {
        for (std::size_t i = length; i > 0; --i) {
            if (digits[i - 1] != '9') {
                ++digits[i - 1];
                return false;
            }
            digits[i - 1] = '0';
        }
        digits[-1] = '1';
        return true;
    }

    // Room in front of the digits for a carry's new leading 1, or for the zeros that pad them to three digits.
    static constexpr std::size_t kSlack = 4;
    // Values up to the largest double have 309 integer digits, plus two decimals.
    std::array<char, kSlack + 312> m_buffer;
    const char* m_first = nullptr;
    const char* m_last = nullptr;
};

// Group sizes leftwards from the decimal separator: the last size repeats, and a size of 0 ends grouping.
class GroupSizes {
  public:
    explicit GroupSizes(const std::vector<int>& grouping)
        : m_sizes(grouping), m_end(grouping.empty() ? 0 : std::numeric_limits<std::size_t>::max()) {
        const auto stop = std::find_if(grouping.begin(), grouping.end(), [](int size) { return size <= 0; });
        if (stop != grouping.end()) {
            m_end = static_cast<std::size_t>(stop - grouping.begin());
        }
    }

    /** The size of group `index` (0 is the group next to the separator); 0 where grouping has ended. */
    std::size_t operator[](std::size_t index) const {
        if (index >= m_end) {
            return 0;
        }
        return static_cast<std::size_t>(m_sizes[std::min(index, m_sizes.size() - 1)]);
    }

  private:
    const std::vector<int>& m_sizes;
    std::size_t m_end;
};

void appendGrouped(std::string& out, std::string_view digits, const NumberFormat& format) {
    const GroupSizes sizes(format.grouping);
    std::size_t head = digits.size();
    std::size_t groups = 0;
    while (sizes[groups] != 0 && head > sizes[groups]) {
        head -= sizes[groups];
        ++groups;
    }
    out += digits.substr(0, head);
    std::size_t position = head;
    while (groups > 0) {
        --groups;
        out += format.groupSeparator;
        out += digits.substr(position, sizes[groups]);
        position += sizes[groups];
    }
}

}  // namespace

std::optional<double> toNumber(std::string_view text, const NumberFormat& format) {
    ScannedDecimal decimal;
    if (!detail::scanDecimal(text, format, decimal)) {
        return std::nullopt;
    }
    return toDouble(decimal);
}

// Not-finite values never come from the calculations; they get texts that toNumber refuses.
std::string toPlainText(double value, const NumberFormat& format) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0.0) {
        return "0";  // -0.0 too, which would be written "-0"
    }
    // The general form decides between fixed and exponent form on the rounded value, so 999999999999999.6 is
    // written 1e+15. "-d.dddddddddddddde-ddd": at most 22 characters.
    std::array<char, 32> buffer;
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::replace(buffer.data(), written.ptr, 'e', 'E');
    const std::string_view general(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t point = general.find('.');
    if (point == std::string_view::npos) {
        return std::string(general);
    }
    const std::string_view decimalSeparator = decimalSeparatorOf(format);
    std::string out;
    out.reserve(general.size() - 1 + decimalSeparator.size());
    out += general.substr(0, point);
    out += decimalSeparator;
    out += general.substr(point + 1);
    return out;
}

std::optional<std::string> toTwoDecimalText(std::string_view text, const NumberFormat& format) {
    ScannedDecimal decimal;
    if (!detail::scanDecimal(text, format, decimal)) {
        return std::nullopt;
    }
    // Only the largest orders need the exact test of whether the value fits a double.
    if (decimal.digitCount != 0 && decimal.order() >= kOverflowOrder && !toDouble(decimal)) {
        return std::nullopt;
    }
    // Half away from zero on the decimal digits of the text, not on the binary value.
    const Hundredths hundredths(decimal);
    std::string out;
    const std::string_view integerDigits = hundredths.integerDigits();
    const std::string_view decimalSeparator = decimalSeparatorOf(format);
    out.reserve(integerDigits.size() * (1 + format.groupSeparator.size()) + decimalSeparator.size() + 3);
    if (decimal.negative && !hundredths.isZero()) {
        out += '-';
    }
    if (integerDigits != "0" || format.leadingZero) {
        appendGrouped(out, integerDigits, format);
    }
    out += decimalSeparator;
    out += hundredths.decimals();
    return out;
}

std::optional<std::int16_t> toLevelIndex(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Halves to even under the default rounding mode, which nothing in the program changes.
    const double nearest = std::nearbyint(value);
    if (nearest < -32768.0 || nearest > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(nearest);
}

}  // namespace tavrin
