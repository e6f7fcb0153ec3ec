#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tavrin/messages.h"
#include "tavrin/phrases.h"

namespace tavrin::ui {

/** `phrase` in the interface's language, with its figures put in as they are. */
QString phraseText(Phrase phrase, const std::vector<std::string>& figures = {});

/** `message` in the interface's language. */
QString messageText(Message message);

}  // namespace tavrin::ui
