#include "text_checks.h"

#include <string>

namespace tavrin::fuzzing {

namespace {

void eraseAll(std::string& text, std::string_view piece) {
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) {
        text.erase(at, piece.size());
    }
}

}  // namespace

// The separators are taken out first because a made-up separator may itself be "nan".
bool showsInfOrNan(std::string_view text, const NumberFormat& format) {
    std::string plain(text);
    eraseAll(plain, format.decimalSeparator);
    eraseAll(plain, format.groupSeparator);
    for (char& c : plain) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return plain.find("inf") != std::string::npos || plain.find("nan") != std::string::npos;
}

bool splitFrame(std::string_view text, std::string_view head, std::string_view tail, std::string_view& middle) {
    if (text.size() < head.size() + tail.size() || !text.starts_with(head) || !text.ends_with(tail)) {
        return false;
    }
    middle = text.substr(head.size(), text.size() - head.size() - tail.size());
    return true;
}

}  // namespace tavrin::fuzzing
