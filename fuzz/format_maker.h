#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "tavrin/game_version.h"
#include "tavrin/number_format.h"

namespace tavrin::fuzzing {

/** A valid regional format from the input: a common one, or separators and group sizes made from its bytes. */
NumberFormat consumeFormat(FuzzedDataProvider& input);

/** Separators non-empty, different, free of digits, signs, "e" and "E"; one to three group sizes of 1 to 9. */
bool isValidFormat(const NumberFormat& format);

GameVersion consumeVersion(FuzzedDataProvider& input);

}  // namespace tavrin::fuzzing
