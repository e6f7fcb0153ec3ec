#include "ui/main/control_content.h"

#include "ui/main/category_texts.h"
#include "ui/main/phrase_text.h"
#include "ui/shared/look.h"

namespace tavrin::ui {

QFont fontFor(ControlLook look) {
    switch (look) {
        case ControlLook::Header:
        case ControlLook::Link:
            return arialFont(9.75, true);
        case ControlLook::Mode:
            return arialFont(15.75, true);
        case ControlLook::Footer:
            return arialFont(9.75, false);
        case ControlLook::Plain:
            break;
    }
    return defaultControlFont();
}

QString firstText(const ControlRow& row) {
    if (row.phrase) {
        // A start figure is 0, which every number format reads alike.
        return row.startFigure ? phraseText(*row.phrase, {row.startFigure}, NumberFormat{}) : phraseText(*row.phrase);
    }
    return row.text ? categoryText(row.text, row.category) : QString();
}

}  // namespace tavrin::ui
