#pragma once

namespace tavrin::fuzzing {

/**
 * `value` rounded to 15 significant digits by the C library (correctly rounded, ties to even); the largest
 * double gives infinity.
 */
double roundedTo15Digits(double value);

/**
 * Whether `candidate` is `value` rounded to 15 significant digits, either way on an exact tie:
 * 1000000000000005 rounds to 1E+15 or to 1.00000000000001E+15.
 */
bool isRoundedTo15Digits(double value, double candidate);

}  // namespace tavrin::fuzzing
