#include "hours_check.h"

#include "fuzz_check.h"
#include "tavrin/english_text.h"
#include "text_checks.h"

namespace tavrin::fuzzing {

void checkHoursUpdate(const TextUpdate& update, Control control, std::string_view head, const NumberFormat& format) {
    check(update.control == control, "the hours go to another control");
    const std::string text = inEnglish(update);
    std::string_view hours;
    check(splitFrame(text, head, " hours.", hours) && !hours.empty(), "the hours text lost its frame");
    check(!showsInfOrNan(hours, format), "the hours show inf or nan");
}

}  // namespace tavrin::fuzzing
