#pragma once

#include <string_view>

#include "tavrin/number_format.h"

namespace tavrin {

/**
 * The count by which a translation picks the plural form of a text holding `figure`, a number as typed or shown:
 * 1 for the whole number 1 written as such ("1"), 0 for any other number nearer zero than 2 ("1.0", "1,5" in
 * German, "0", "-1"), which French words in the singular and German, Spanish and Italian in the plural, and 2 for
 * the rest, unreadable figures included.
 */
int pluralCount(std::string_view figure, const NumberFormat& format);

}  // namespace tavrin
