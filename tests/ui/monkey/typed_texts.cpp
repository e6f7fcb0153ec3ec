/*
 * Makes the random texts that the session types and pastes, and prepares texts for the keyboard
 * and the log. `regionalNumber` starts from a whole number of a plausible size and adds grouping,
 * fraction, exponent, sign and blanks, each by its own chance; the other generators give looser
 * input. The randomness comes from the `Random` passed in, so adding, removing or reordering draws
 * changes what a given seed replays.
 */
#include "typed_texts.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <string_view>

namespace {

QString utf16(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The integer's digits, grouped from the right by the sizes of `format`, whose last size repeats.
QString grouped(const QString& digits, const tavrin::NumberFormat& format) {
    // With no sizes, `grouping.size() - 1` below would wrap around, and without a separator
    // grouping would change nothing.
    if (format.grouping.empty() || format.groupSeparator.empty()) {
        return digits;
    }
    QStringList groups;
    // `end` moves left by one group per turn. With sizes 3 and 2 and a comma, 12345678 is cut into
    // 678, 45, 23 and 1, giving 1,23,45,678. The sizes must be positive, or `end` would never
    // reach zero.
    qsizetype end = digits.size();
    std::size_t size = 0;
    while (end > 0) {
        const qsizetype length = std::min<qsizetype>(format.grouping[size], end);
        groups.prepend(digits.mid(end - length, length));
        end -= length;
        // Stops at the last size, which then serves for the remaining digits.
        size = std::min(size + 1, format.grouping.size() - 1);
    }
    return groups.join(utf16(format.groupSeparator));
}

// One number in twenty ignores the quantity and has up to 18 digits. Its maximum,
// 999,999,999,999,999,999, still fits in `long long`; the `LL` factor keeps the product from being
// computed in `int`.
long long wholeNumber(Random& random, Quantity quantity) {
    if (random.chance(0.05)) {
        return random.between(0, 999'999'999) * 1'000'000'000LL + random.between(0, 999'999'999);
    }
    switch (quantity) {
        case Quantity::Hours:
            return random.chance(0.8) ? random.between(0, 410) : random.between(0, 100'000);
        case Quantity::ExpPoints:
            return random.chance(0.2) ? random.between(0, 1000) : random.between(0, 1'700'000);
        case Quantity::Level:
            return random.chance(0.9) ? random.between(0, 105) : random.between(0, 50'000);
    }
    return 0;
}

// A count of zero gives an empty text, which lets `regionalNumber` write a number that ends in its
// decimal separator.
QString digitsOf(Random& random, int count) {
    QString digits;
    for (int i = 0; i < count; ++i) {
        digits += QChar('0' + random.below(10));
    }
    return digits;
}

// Mostly 0 to 7, but one in ten is drawn up to 400, beyond what a `double` can hold as a power of
// ten.
QString exponent(Random& random) {
    QString written = random.chance(0.5) ? "e" : "E";
    if (random.chance(0.4)) {
        written += random.chance(0.5) ? "-" : "+";
    }
    return written + QString::number(random.chance(0.9) ? random.below(8) : random.between(0, 400));
}

}  // namespace

// The order of the steps gives the parts their places: the sign goes before the finished number
// and the blanks go outside the sign. With a comma and a point, 1234 can become 1,234, then
// 1,234.5, then 1,234.5e3 and finally -1,234.5e3.
QString regionalNumber(Random& random, const tavrin::NumberFormat& format, Quantity quantity) {
    const QString integer = QString::number(wholeNumber(random, quantity));
    QString written = random.chance(0.3) ? grouped(integer, format) : integer;
    if (random.chance(0.3)) {
        const QString fraction = utf16(format.decimalSeparator) + digitsOf(random, random.between(0, 4));
        // Sometimes drops a lone zero before the fraction, so 0 and .5 give .5 and not 0.5.
        written = integer == "0" && random.chance(0.2) ? fraction : written + fraction;
    }
    if (random.chance(0.1)) {
        written += exponent(random);
    }
    if (random.chance(0.1)) {
        written.prepend(random.chance(0.8) ? "-" : "+");
    }
    if (random.chance(0.05)) {
        written.prepend(" ");
    }
    if (random.chance(0.05)) {
        written.append(" ");
    }
    return written;
}

QString numberPieces(Random& random, const tavrin::NumberFormat& format) {
    // Digits fill three of the eight places. A separator that is empty in `format` adds nothing
    // when picked, so the result can be shorter than the count drawn, or empty.
    const std::array<QString, 8> pieces = {"0",
                                           QString::number(random.below(10)),
                                           QString::number(random.below(10)),
                                           utf16(format.decimalSeparator),
                                           utf16(format.groupSeparator),
                                           "e",
                                           "-",
                                           " "};
    QString written;
    for (int count = random.between(1, 3); count > 0; --count) {
        written += random.pick(pieces);
    }
    return written;
}

QString printableRun(Random& random) {
    QString run;
    for (int count = random.between(1, 12); count > 0; --count) {
        run += QChar(random.between(0x20, 0x7e));
    }
    return run;
}

QString typableText(const QString& text) {
    QString typable;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A whole surrogate pair is copied in one turn, and `++i` steps past its low half. A half
        // without its partner fails both conditions and is dropped, as is a control character such
        // as a tab.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            typable += unit;
            typable += text.at(++i);
        } else if (!unit.isSurrogate() && unit.category() != QChar::Other_Control) {
            typable += unit;
        }
    }
    return typable;
}

QString quoted(const QString& text) {
    constexpr qsizetype kShown = 40;
    QString escaped;
    // The cut is made before escaping and counts UTF-16 units, so the quoted part can be longer
    // than 40. A text of 45 units shows its first 40 and then "... (45 characters)". A cut pair
    // does no harm, since each half is escaped as a unit of its own.
    for (const QChar unit : text.left(kShown)) {
        if (unit == '"' || unit == '\\') {
            escaped += QChar('\\');
            escaped += unit;
        } else if (unit.unicode() >= 0x20 && unit.unicode() < 0x7f) {
            escaped += unit;
        } else {
            escaped += QString("\\u%1").arg(unit.unicode(), 4, 16, QChar('0'));
        }
    }
    const QString shortened = text.size() > kShown ? QString("... (%1 characters)").arg(text.size()) : QString();
    return '"' + escaped + '"' + shortened;
}
