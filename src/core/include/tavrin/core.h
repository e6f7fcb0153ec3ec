#pragma once

// The calculation core: texts and a game version in, a CalcOutcome out; and the species data and their search by
// name. No toolkit needed.
#include "tavrin/calc_outcome.h"
#include "tavrin/calculations.h"
#include "tavrin/english_text.h"
#include "tavrin/experience_tables.h"
#include "tavrin/game_version.h"
#include "tavrin/messages.h"
#include "tavrin/name_match.h"
#include "tavrin/number_format.h"
#include "tavrin/number_text.h"
#include "tavrin/pattern.h"
#include "tavrin/phrases.h"
#include "tavrin/plural_count.h"
#include "tavrin/species_data.h"
#include "tavrin/species_names.h"
#include "tavrin/species_search.h"
#include "tavrin/utf8.h"
