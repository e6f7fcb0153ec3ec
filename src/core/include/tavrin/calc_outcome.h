#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tavrin/messages.h"
#include "tavrin/phrases.h"

namespace tavrin {

/** The main window's labels that a calculation writes to. */
enum class Control { Label1, Label4, Label8, Label11, Label20, Label21, Label24 };
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Label24) + 1;  // the last one

/**
 * One new text for one label: its `phrase` with its `figures` (in the user's number format, or as typed), which
 * the window translates.
 */
struct TextUpdate {
    Control control;
    Phrase phrase;
    std::vector<std::string> figures;

    friend bool operator==(const TextUpdate&, const TextUpdate&) = default;
};

/** What one calculation asks of the window: updates applied in order, then at most one message. */
struct CalcOutcome {
    std::vector<TextUpdate> updates;
    std::optional<Message> message;
};

}  // namespace tavrin
