#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tavrin/messages.h"
#include "tavrin/phrases.h"

namespace tavrin {

/** The main window's controls that a calculation writes to. */
enum class Control { Text2, Label1, Label4, Label8, Label11, Label20, Label21, Label24 };
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Label24) + 1;  // the last one

/**
 * One new text for one control: a label's `phrase` with its `figures` (in the user's number format, or as typed),
 * which the window translates, and `text`, that phrase in English. A hidden value has no phrase, only its number.
 */
struct TextUpdate {
    TextUpdate(Control to, std::string number) : control(to), text(std::move(number)) {}
    TextUpdate(Control to, Phrase saying, std::vector<std::string> itsFigures)
        : control(to),
          text(filled(patternOf(saying).source, itsFigures)),
          phrase(saying),
          figures(std::move(itsFigures)) {}

    Control control;
    std::string text;
    std::optional<Phrase> phrase;
    std::vector<std::string> figures;

    // The same text for the same control: each control's texts are made from one phrase, so the text tells its
    // figures.
    friend bool operator==(const TextUpdate& a, const TextUpdate& b) {
        return a.control == b.control && a.text == b.text;
    }
};

/**
 * What one calculation asks of the window: updates applied in order, then at most one message, which is
 * `messageId`'s pattern and `message` in English.
 */
struct CalcOutcome {
    std::vector<TextUpdate> updates;
    std::optional<std::string> message;
    std::optional<Message> messageId;

    void tell(Message said) {
        messageId = said;
        message = patternOf(said).source;
    }
};

}  // namespace tavrin
