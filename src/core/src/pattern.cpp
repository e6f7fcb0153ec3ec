#include "tavrin/pattern.h"

#include <cstddef>

namespace tavrin {

namespace {

// The figure that the placeholder at `at` stands for, or null where no placeholder begins there.
const std::string* figureAt(std::string_view pattern, std::size_t at, std::span<const std::string> figures) {
    if (pattern[at] != '%' || at + 1 >= pattern.size() || pattern[at + 1] < '1' || pattern[at + 1] > '9') {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
    return index < figures.size() ? &figures[index] : nullptr;
}

}  // namespace

std::string filled(std::string_view pattern, std::span<const std::string> figures) {
    std::size_t size = pattern.size();
    for (const std::string& figure : figures) {
        size += figure.size();
    }
    std::string text;
    text.reserve(size);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (const std::string* figure = figureAt(pattern, at, figures)) {
            text.append(*figure);
            ++at;  // past the placeholder's digit
        } else {
            text.push_back(pattern[at]);
        }
    }
    return text;
}

}  // namespace tavrin
