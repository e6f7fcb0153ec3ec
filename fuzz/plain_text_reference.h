#pragma once

#include <string>

#include "tavrin/number_format.h"

namespace tavrin::fuzzing {

/**
 * toPlainText as it was written digit by digit before it used std::to_chars' general form, kept unchanged so
 * that the texts it gave are held fixed.
 */
std::string referencePlainText(double value, const NumberFormat& format);

}  // namespace tavrin::fuzzing
