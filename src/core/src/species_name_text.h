#pragma once

#include <array>
#include <cstdint>

#include "tavrin/species_names.h"

namespace tavrin {

// The table generated from the data file: every species' names one after another, found by offsets rather than
// pointers, so that the loader relocates nothing in it at start and its pages stay untouched until a name is read.
extern const char kSpeciesNameText[];

// Where each name begins in kSpeciesNameText, at (dexNumber - 1) * kNameLanguageCount + language; the last entry is
// where the last name ends.
extern const std::array<std::uint16_t, kSpeciesCount * kNameLanguageCount + 1> kSpeciesNameStarts;

}  // namespace tavrin
