#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

/** U+FFFD, which stands for each byte of a malformed sequence. */
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/**
 * The code point that starts at byte `at` of `text`, which must lie within it, and moves `at` past it; a malformed
 * sequence gives kReplacementCharacter for its first byte alone.
 */
char32_t decodeUtf8(std::string_view text, std::size_t& at);

/** Appends `cp`, which is no surrogate and at most U+10FFFF, in UTF-8. */
void appendUtf8(std::string& out, char32_t cp);

}  // namespace tavrin
