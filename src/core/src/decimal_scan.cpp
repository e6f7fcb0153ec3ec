#include "decimal_scan.h"

namespace tavrin::detail {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kTypographicApostrophe = "\u2019";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the blank that starts `text`, or 0.
std::size_t blankLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    switch (text.front()) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
        case '\v':
        case '\f':
            return 1;
        default:
            break;
    }
    for (std::string_view wide : {kNoBreakSpace, kNarrowNoBreakSpace}) {
        if (text.starts_with(wide)) {
            return wide.size();
        }
    }
    return 0;
}

// The length of the blank that ends `text`, or 0.
std::size_t trailingBlankLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (blankLength(text.substr(text.size() - 1)) == 1) {
        return 1;
    }
    for (std::string_view wide : {kNoBreakSpace, kNarrowNoBreakSpace}) {
        if (text.ends_with(wide)) {
            return wide.size();
        }
    }
    return 0;
}

std::string_view trimmed(std::string_view text) {
    while (std::size_t length = blankLength(text)) {
        text.remove_prefix(length);
    }
    while (std::size_t length = trailingBlankLength(text)) {
        text.remove_suffix(length);
    }
    return text;
}

bool isSpaceLike(std::string_view separator) {
    return separator == " " || separator == kNoBreakSpace || separator == kNarrowNoBreakSpace;
}

// The length of the group separator that starts `text`, or 0 (always, for an empty separator). Users type a plain space
// for a no-break space and a plain apostrophe for a typographic one, so those count as the regional character.
std::size_t groupSeparatorLength(std::string_view text, std::string_view separator) {
    if (text.starts_with(separator)) {
        return separator.size();
    }
    if (isSpaceLike(separator)) {
        for (std::string_view alike : {std::string_view(" "), kNoBreakSpace, kNarrowNoBreakSpace}) {
            if (text.starts_with(alike)) {
                return alike.size();
            }
        }
    }
    if (separator == kTypographicApostrophe && text.starts_with('\'')) {
        return 1;
    }
    return 0;
}

// Collects significant digits, keeping the first kKeptDigits and remembering whether any dropped one is nonzero.
class DigitCollector {
  public:
    explicit DigitCollector(ScannedDecimal& out) : m_out(out) {}

    void add(char digit) {
        if (m_out.digitCount == 0 && digit == '0') {
            return;
        }
        if (m_out.digitCount < ScannedDecimal::kKeptDigits) {
            m_out.chars[m_out.digitCount++] = digit;
            return;
        }
        ++m_dropped;
        m_nonzeroDropped = m_nonzeroDropped || digit != '0';
    }

    // Sets the scale from the exponent as written and the number of digits after the decimal separator.
    void finish(std::int64_t exponent, std::int64_t fractionDigits) {
        m_out.scale = exponent - fractionDigits + m_dropped;
        if (m_nonzeroDropped) {
            m_out.chars[m_out.digitCount++] = '1';
            --m_out.scale;
        }
    }

  private:
    ScannedDecimal& m_out;
    std::int64_t m_dropped = 0;
    bool m_nonzeroDropped = false;
};

// Exponents beyond this put any value far outside the double range; capping keeps the arithmetic in bounds.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

}  // namespace

bool scanDecimal(std::string_view text, const NumberFormat& format, ScannedDecimal& out) {
    std::string_view rest = trimmed(text);
    out.digitCount = 0;
    out.negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        out.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    const std::string_view decimalSeparator = decimalSeparatorOf(format);
    DigitCollector collector(out);
    bool anyDigit = false;
    while (!rest.empty()) {
        if (isDigit(rest.front())) {
            collector.add(rest.front());
            anyDigit = true;
            rest.remove_prefix(1);
            continue;
        }
        // The decimal separator ends the integer part, also where a group separator would begin alike.
        const std::size_t length =
            rest.starts_with(decimalSeparator) ? 0 : groupSeparatorLength(rest, format.groupSeparator);
        if (length == 0) {
            break;
        }
        rest.remove_prefix(length);
    }

    std::int64_t fractionDigits = 0;
    if (rest.starts_with(decimalSeparator)) {
        rest.remove_prefix(decimalSeparator.size());
        while (!rest.empty() && isDigit(rest.front())) {
            collector.add(rest.front());
            anyDigit = true;
            ++fractionDigits;
            rest.remove_prefix(1);
        }
    }
    if (!anyDigit) {
        return false;
    }

    std::int64_t exponent = 0;
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        rest.remove_prefix(1);
        bool negativeExponent = false;
        if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
            negativeExponent = rest.front() == '-';
            rest.remove_prefix(1);
        }
        if (rest.empty() || !isDigit(rest.front())) {
            return false;
        }
        while (!rest.empty() && isDigit(rest.front())) {
            if (exponent < kExponentCap) {
                exponent = exponent * 10 + (rest.front() - '0');
            }
            rest.remove_prefix(1);
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (!rest.empty()) {
        return false;
    }
    collector.finish(exponent, fractionDigits);
    return true;
}

}  // namespace tavrin::detail
