#pragma once

#include <cstdint>

namespace tavrin::fuzzing {

/**
 * A double made from 64 bits of input, mostly of the kinds where writing 15 significant digits can go wrong: any
 * bit pattern (NaN and the infinities too), subnormals and the zeros, 15- and 17-digit decimals, halves in the
 * 16th digit and exact binary halves, powers of ten and their neighbours, the edges of the fixed form, and ratios
 * of small whole numbers as calculations give them. The low three bits choose the kind.
 */
double awkwardDouble(std::uint64_t bits);

}  // namespace tavrin::fuzzing
