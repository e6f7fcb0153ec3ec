#pragma once

#include <QString>

#include "random_source.h"
#include "tavrin/number_text.h"

/** What a text box asks for, which decides the numbers that make sense in it. */
enum class Quantity { Hours, ExpPoints, Level };

/**
 * A number as a user writes it under `format`: an integer, grouped or not, a fraction, a sign, an exponent,
 * blanks around; now and then a magnitude far out of range.
 */
QString regionalNumber(Random& random, const tavrin::NumberFormat& format, Quantity quantity);

/** A few characters of what numbers are made of, to type one after another. */
QString numberPieces(Random& random, const tavrin::NumberFormat& format);

/** A run of printable ASCII. */
QString printableRun(Random& random);

/** `text` with what no keyboard types left out: control characters and halves of a surrogate pair. */
QString typableText(const QString& text);

/** `text` quoted for the action log: escapes for what is not printable ASCII, and a long text shortened. */
QString quoted(const QString& text);
