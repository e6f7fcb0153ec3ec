#pragma once

#include <string>

#include "tavrin/calc_outcome.h"
#include "tavrin/messages.h"

namespace tavrin {

/**
 * The text that a window with no translation shows for `update`: its phrase's English pattern filled with its
 * figures. inEnglish({Control::Label8, Phrase::HoursToLevel, {"30.64"}}) is "in 30.64 hours.".
 */
std::string inEnglish(const TextUpdate& update);

/** The English text of `message`: inEnglish(Message::TooManyHours) is "You have inputted too many hours.". */
std::string inEnglish(Message message);

}  // namespace tavrin
