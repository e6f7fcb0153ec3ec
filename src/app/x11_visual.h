#pragma once

#include <optional>

namespace tavrin::app {

/**
 * The visual id of the last `-visual id` in argv, read as the X11 platform reads it: "33", "0x21" and "041" are
 * all 33, and text that is no number asks for nothing. Read it before the toolkit takes the option out of argv.
 */
std::optional<unsigned> visualAskedFor(int argc, char** argv);

}  // namespace tavrin::app
