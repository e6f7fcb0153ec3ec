#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tavrin/messages.h"
#include "tavrin/number_format.h"
#include "tavrin/phrases.h"

namespace tavrin::ui {

/**
 * `phrase` in the interface's language, with its figures put in as they are; a translation with plural forms
 * takes the one that its first figure, read in `format`, calls for.
 */
QString phraseText(Phrase phrase, const std::vector<std::string>& figures, const NumberFormat& format);

/** A phrase that holds no figure, in the interface's language. */
QString phraseText(Phrase phrase);

/** `message` in the interface's language. */
QString messageText(Message message);

}  // namespace tavrin::ui
