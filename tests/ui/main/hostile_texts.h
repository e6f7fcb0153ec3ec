#pragma once

// Texts that break number input where it is careless: the hostile-input test pastes each into every text box, and
// the random session types and pastes them among ordinary numbers.
#include <QList>
#include <QString>

struct HostileText {
    const char* name;
    QString text;
    bool pastOverLimit;  // repeated beyond the text box's length limit
};

inline const QList<HostileText>& hostileTexts() {
    static const QList<HostileText> kTexts = {
        {"empty", "", false},
        {"nines up to the length limit", "9", true},
        {"zeros up to the length limit", "0", true},
        {"group separators up to the length limit", "1,", true},
        {"above the largest double", "1e309", false},
        {"below the lowest double", "-1e309", false},
        {"hours whose minutes overflow", "-1e308", false},
        {"below the least double", "1e-400", false},
        {"huge exponent", "1e99999999999999999999", false},
        {"nan", "nan", false},
        {"inf", "inf", false},
        {"Infinity", "-Infinity", false},
        {"hexadecimal", "0x10", false},
        {"control characters", QString("5\x01\x02\x1b"), false},
        {"tab and line break", "\t4\r\n2", false},
        {"right-to-left marks", QString::fromUtf8("\u200F42\u200E"), false},
        {"right-to-left override", QString::fromUtf8("\u202E24"), false},
        {"Arabic-Indic digits", QString::fromUtf8("\u0664\u0662"), false},
        {"Hebrew letters", QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD"), false},
        {"combining accent on a digit", QString::fromUtf8("5\u0301"), false},
        {"combining accent on the exponent", QString::fromUtf8("1e\u03012"), false},
        {"emoji", QString::fromUtf8("\U0001F600"), false},
        {"emoji between digits", QString::fromUtf8("4\U0001F6002"), false},
        {"lone surrogate", QString(QChar(0xD800)) + "1", false},
        {"group separator alone", ",", false},
        {"group separators alone", ",,,", false},
    };
    return kTexts;
}

/** The text to paste into a box that takes at most `limit` characters: repeated past the limit where it says so. */
inline QString hostileTextToPaste(const HostileText& hostile, int limit) {
    if (!hostile.pastOverLimit) {
        return hostile.text;
    }
    return hostile.text.repeated(limit / static_cast<int>(hostile.text.size()) + 2);
}
