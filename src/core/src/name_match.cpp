/*
 * Reduces a name to a comparable key and ranks typed text against it. foldName decodes UTF-8 one
 * code point at a time into a Folder, which appends lower-case unaccented letters to one unbroken
 * text and records where each word begins. "Mr. Mime" becomes "mrmime" with word starts 0 and 2.
 * matchRank compares bytes only, so the typed text must have gone through foldName too.
 */
#include "tavrin/name_match.h"

#include <array>
#include <cstdint>
#include <utility>

#include "tavrin/utf8.h"

namespace tavrin {
namespace {

// U+00C0 to U+017F in lower case without accents; an empty entry (× and ÷) is no letter.
constexpr char32_t kLatinFirst = 0xC0;
constexpr char32_t kLatinLast = 0x17F;
// Indexed by code point minus kLatinFirst, sixteen to a row: é is U+00E9, index 41, the tenth
// entry of the third row, "e". An entry left out would shift all those after it.
constexpr std::array<std::string_view, kLatinLast - kLatinFirst + 1> kLatinLetters = {
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // U+00C0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",  // U+00D0
    "a", "a", "a",  "a",  "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // U+00E0
    "d", "n", "o",  "o",  "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // U+00F0
    "a", "a", "a",  "a",  "a", "a", "c",  "c", "c", "c", "c", "c", "c", "c", "d",  "d",   // U+0100
    "d", "d", "e",  "e",  "e", "e", "e",  "e", "e", "e", "e", "e", "g", "g", "g",  "g",   // U+0110
    "g", "g", "g",  "g",  "h", "h", "h",  "h", "i", "i", "i", "i", "i", "i", "i",  "i",   // U+0120
    "i", "i", "ij", "ij", "j", "j", "k",  "k", "k", "l", "l", "l", "l", "l", "l",  "l",   // U+0130
    "l", "l", "l",  "n",  "n", "n", "n",  "n", "n", "n", "n", "n", "o", "o", "o",  "o",   // U+0140
    "o", "o", "oe", "oe", "r", "r", "r",  "r", "r", "r", "s", "s", "s", "s", "s",  "s",   // U+0150
    "s", "s", "t",  "t",  "t", "t", "t",  "t", "u", "u", "u", "u", "u", "u", "u",  "u",   // U+0160
    "u", "u", "u",  "u",  "w", "w", "y",  "y", "y", "z", "z", "z", "z", "z", "z",  "s",   // U+0170
};

bool inRange(char32_t cp, char32_t first, char32_t last) {
    return cp >= first && cp <= last;
}

// Spaces, punctuation and symbols that separate words and match nothing themselves. Other scripts' marks such as the
// katakana long vowel "ー" are letters.
bool isSeparator(char32_t cp) {
    // All of ASCII counts here because add() has taken the letters and digits out before it asks.
    return cp < 0x80 || inRange(cp, 0x80, 0xBF) || inRange(cp, 0x2000, 0x206F) || inRange(cp, 0x3000, 0x3004) ||
           inRange(cp, 0x3008, 0x3020) || cp == 0x3030 || cp == 0x30FB || inRange(cp, 0xFE30, 0xFE4F) ||
           inRange(cp, 0xFF5F, 0xFF65) || cp == kReplacementCharacter;
}

class Folder {
  public:
    explicit Folder(std::size_t capacity) { m_folded.text.reserve(capacity); }

    void add(char32_t cp) {
        if (inRange(cp, 0xFF01, 0xFF5E)) {  // full-width ASCII
            // Must come before the letter tests, so that a full-width letter is lower-cased like a
            // plain one: U+FF21 becomes 'A', then 'a'.
            cp -= 0xFEE0;
        }
        if (inRange(cp, 'A', 'Z')) {
            letters(static_cast<char>(cp - 'A' + 'a'));
        } else if (inRange(cp, 'a', 'z') || inRange(cp, '0', '9')) {
            letters(static_cast<char>(cp));
        } else if (inRange(cp, kLatinFirst, kLatinLast)) {
            letters(kLatinLetters[cp - kLatinFirst]);
        } else if (inRange(cp, 0x0300, 0x036F)) {
            // a combining accent, typed apart from its letter: dropped, within the word
        } else if (cp == U'♀' || cp == U'♂') {
            // The sign starts a word of its own, so "Nidoran♀" folds to "nidoranf" with starts 0
            // and 7, just as "Nidoran-F" does.
            m_wordEnded = true;
            letters(cp == U'♀' ? "f" : "m");
        } else if (isSeparator(cp)) {
            m_wordEnded = true;
        } else {
            if (inRange(cp, 0x3041, 0x3096) || inRange(cp, 0x309D, 0x309E)) {  // hiragana to katakana
                cp += 0x60;
            }
            startLetter();
            appendUtf8(m_folded.text, cp);
        }
    }

    FoldedName take() { return std::move(m_folded); }

  private:
    void letters(std::string_view ascii) {
        if (ascii.empty()) {
            m_wordEnded = true;
            return;
        }
        startLetter();
        m_folded.text += ascii;
    }

    void letters(char ascii) { letters(std::string_view(&ascii, 1)); }

    // Runs before the letter is appended, while the text's size is still that letter's offset.
    // Separators only set the flag, so leading, trailing or repeated ones add no word start.
    void startLetter() {
        if (m_wordEnded || m_folded.text.empty()) {
            if (m_folded.wordStarts.empty() || m_folded.wordStarts.back() != m_folded.text.size()) {
                m_folded.wordStarts.push_back(m_folded.text.size());
            }
            m_wordEnded = false;
        }
    }

    FoldedName m_folded;
    bool m_wordEnded = false;
};

}  // namespace

FoldedName foldName(std::string_view utf8) {
    Folder folder(utf8.size());
    // The loop has no step of its own: decodeUtf8 has to move `at` forward on every call.
    for (std::size_t at = 0; at < utf8.size();) {
        folder.add(decodeUtf8(utf8, at));
    }
    return folder.take();
}

// Tests run from best to worst and the first hit wins. In "mrmime", "mrm" is a Prefix, "mime" a
// WordPrefix and "ime" only Contains. An empty `typed` would be a Prefix of everything.
std::optional<MatchRank> matchRank(const FoldedName& name, std::string_view typed) {
    if (name.text.starts_with(typed)) {
        return MatchRank::Prefix;
    }
    for (const std::size_t start : name.wordStarts) {
        // compare() cuts the name's part off at its end, so typed text longer than what remains is
        // simply unequal.
        if (name.text.compare(start, typed.size(), typed) == 0) {
            return MatchRank::WordPrefix;
        }
    }
    if (name.text.find(typed) != std::string::npos) {
        return MatchRank::Contains;
    }
    return std::nullopt;
}

}  // namespace tavrin
