// Filled in with the core.
#include "tavrin/core.h"
