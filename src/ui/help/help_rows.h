#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/shared/twips.h"

class QLabel;
class QWidget;

namespace tavrin::ui {

/** How a help window's row shows. */
enum class HelpLook {
    Title,      // Arial 9.75 pt bold, centred
    Caption,    // Arial 9.75 pt, centred, painting the window colour behind it
    Topic,      // default font, left; clicked or pressed, it shows its topic's text
    TopicText,  // default font, left, wrapped to its width and cut off below
    Line,       // white, 1 pixel wide
};

/** The six help topics; a topic label and its text share one. */
enum class HelpTopic { None, General, Versions, Hours, Level, Hatch, BugReport };

/** One control of a help window: its name, look, place, caption (English, marked for translation) and topic. */
struct HelpRow {
    const char* name;
    HelpLook look;
    std::variant<TwipsRect, TwipsLine> place;
    std::string_view caption = {};
    HelpTopic topic = HelpTopic::None;
};

/** A label made from a row, with the row it came from. */
struct BuiltLabel {
    const HelpRow* row;
    QLabel* label;
};

/**
 * Adds to `window` one label or line per row, in order, and gives back the labels. Captions show in the
 * interface's language, translated in `context`, the one they are marked in.
 */
std::vector<BuiltLabel> addHelpRows(QWidget* window, std::span<const HelpRow> rows, const char* context);

}  // namespace tavrin::ui
