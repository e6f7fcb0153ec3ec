/*
 * Converts between UTF-8 bytes and code points, one character per call. Decoding takes the length
 * from the lead byte, gathers the continuation bytes, then checks the value's range. A failure at
 * any stage gives kReplacementCharacter and moves on by one byte only, so a decoding loop still
 * advances and can pick up again at the next valid lead byte.
 */
#include "tavrin/utf8.h"

#include <array>
#include <cstdint>

namespace tavrin {
namespace {

// The length of the UTF-8 sequence that `lead` starts, or 0 for a byte that starts none.
std::size_t sequenceLength(std::uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin two-byte forms of values below
    // 0x80.
    if (lead >= 0xC2 && lead < 0xE0) {
        return 2;
    }
    if (lead >= 0xE0 && lead < 0xF0) {
        return 3;
    }
    if (lead >= 0xF0 && lead < 0xF5) {
        return 4;
    }
    return 0;
}

}  // namespace

// `at` must be below text.size(), since its byte is read before the length check.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::size_t length = sequenceLength(byte(at));
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kReplacementCharacter;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07. For E2 82 AC, 0x2 grows
    // to 0x82 and then to 0x20AC.
    char32_t cp = byte(at) & (length == 1 ? 0x7F : 0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};  // by length: shorter forms are malformed
    if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return kReplacementCharacter;
    }
    at += length;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace tavrin
