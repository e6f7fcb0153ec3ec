#pragma once

#include <array>
#include <cstddef>

namespace tavrin::ui {

/**
 * `first` followed by `second`, made at compile time into a text with static storage:
 *
 *     constexpr auto caption = joinedText("Tavrin Version ", kShortVersion);  // caption.data(): "Tavrin Version 1.0"
 */
template <std::size_t N, std::size_t M>
constexpr std::array<char, N + M - 1> joinedText(const char (&first)[N], const char (&second)[M]) {
    std::array<char, N + M - 1> text{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        text[i] = first[i];
    }
    for (std::size_t i = 0; i < M; ++i) {
        text[N - 1 + i] = second[i];
    }
    return text;
}

}  // namespace tavrin::ui
