#pragma once

#include <string_view>

#include "tavrin/number_format.h"

namespace tavrin::fuzzing {

/** Whether `text` spells infinity or not-a-number in any case, once the format's separators are taken out. */
bool showsInfOrNan(std::string_view text, const NumberFormat& format);

/** Whether `text` is `head` + something + `tail`; gives the something, or nothing when the frame differs. */
bool splitFrame(std::string_view text, std::string_view head, std::string_view tail, std::string_view& middle);

}  // namespace tavrin::fuzzing
