#pragma once

#include <string_view>

#include "tavrin/calc_outcome.h"
#include "tavrin/number_format.h"

namespace tavrin::fuzzing {

/** Stops the run unless `update` goes to `control` and reads `head` + hours + " hours.", the hours shown whole. */
void checkHoursUpdate(const TextUpdate& update, Control control, std::string_view head, const NumberFormat& format);

}  // namespace tavrin::fuzzing
