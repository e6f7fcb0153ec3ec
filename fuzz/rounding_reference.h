#pragma once

#include <vector>

namespace tavrin::fuzzing {

/**
 * `value` rounded to 15 significant digits by the C library (correctly rounded, ties to even); on an exact tie
 * also the neighbour away from zero, as either rounding of a tie is right. The largest double gives infinity.
 */
std::vector<double> roundedTo15Digits(double value);

}  // namespace tavrin::fuzzing
