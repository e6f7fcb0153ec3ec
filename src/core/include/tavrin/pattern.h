#pragma once

#include <span>
#include <string>
#include <string_view>

/**
 * Marks an English text for translation and gives its Pattern; translates nothing. The window translates it by
 * its context, source and comment; lupdate finds it with `-tr-function-alias QT_TRANSLATE_NOOP3+=TAVRIN_TR_NOOP3`,
 * which makes the comment the text's comment for the translator.
 */
#define TAVRIN_TR_NOOP3(context, source, comment) \
    ::tavrin::Pattern {                           \
        context, source, comment                  \
    }

namespace tavrin {

/** One English text to translate as a whole: its figures stand in it as %1 to %9. */
struct Pattern {
    const char* context;  // the texts translated together: the labels of one result, or the messages
    const char* source;
    const char* comment;  // for the translator: for a label, the whole sentence its result reads
};

/**
 * `pattern` with each %n, 1 to 9, replaced by figures[n - 1], in one pass: a figure is never read for placeholders
 * itself, and a %n without its figure, or any other %, stays as it is. filled("in %1 hours.", {"5%2"}) is
 * "in 5%2 hours.".
 */
std::string filled(std::string_view pattern, std::span<const std::string> figures);

}  // namespace tavrin
