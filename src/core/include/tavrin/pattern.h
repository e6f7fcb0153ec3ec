#pragma once

#include <span>
#include <string>
#include <string_view>

/**
 * Mark an English text for translation and give its Pattern; they translate nothing. The window translates it by
 * its context and source, and by the comment that TAVRIN_TR_NOOP3 adds to them. lupdate finds them with
 * `-tr-function-alias QT_TRANSLATE_NOOP+=TAVRIN_TR_NOOP,QT_TRANSLATE_N_NOOP+=TAVRIN_TR_N_NOOP,
 * QT_TRANSLATE_NOOP3+=TAVRIN_TR_NOOP3`. TAVRIN_TR_N_NOOP marks a text whose translation has plural forms, chosen
 * by its figure %1; a `//:` comment before either of the first two is the translator's note on that text.
 */
#define TAVRIN_TR_NOOP(context, source) \
    ::tavrin::Pattern {                 \
        context, source                 \
    }
#define TAVRIN_TR_N_NOOP(context, source) \
    ::tavrin::Pattern {                   \
        context, source, nullptr, true    \
    }
#define TAVRIN_TR_NOOP3(context, source, comment) \
    ::tavrin::Pattern {                           \
        context, source, comment                  \
    }

namespace tavrin {

/** One English text to translate as a whole: its figures stand in it as %1 to %9. */
struct Pattern {
    const char* context;  // the texts translated together: the labels of one result, or the messages
    const char* source;
    const char* comment = nullptr;  // part of the text's identity, for the translator: when the message shows
    bool counted = false;           // a translation words it in the plural form that its figure %1 takes
};

/**
 * `pattern` with each %n, 1 to 9, replaced by figures[n - 1], in one pass: a figure is never read for placeholders
 * itself, and a %n without its figure, or any other %, stays as it is. filled("in %1 hours.", {"5%2"}) is
 * "in 5%2 hours.".
 */
std::string filled(std::string_view pattern, std::span<const std::string> figures);

}  // namespace tavrin
