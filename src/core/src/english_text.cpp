#include "tavrin/english_text.h"

#include "tavrin/pattern.h"

namespace tavrin {

std::string inEnglish(const TextUpdate& update) {
    return filled(patternOf(update.phrase).source, update.figures);
}

std::string inEnglish(Message message) {
    return patternOf(message).source;
}

}  // namespace tavrin
