#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

/** The main window's controls that a calculation writes to. */
enum class Control { Text2, Label1, Label4, Label8, Label11, Label20, Label21, Label24 };
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Label24) + 1;  // the last one

/** One new text for one control. */
struct TextUpdate {
    Control control;
    std::string text;

    friend bool operator==(const TextUpdate&, const TextUpdate&) = default;
};

/** What one calculation asks of the window: updates applied in order, then at most one message. */
struct CalcOutcome {
    std::vector<TextUpdate> updates;
    std::optional<std::string> message;
};

}  // namespace tavrin
