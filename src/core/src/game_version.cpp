#include "tavrin/game_version.h"

namespace tavrin {

double expPerMinute(GameVersion version) {
    return version == GameVersion::FireRedLeafGreen ? 68.0 : 264.0;
}

// Not 264 * 60: the R/S hourly rate was measured on its own.
double expPerHour(GameVersion version) {
    return version == GameVersion::FireRedLeafGreen ? 4080.0 : 15846.0;
}

}  // namespace tavrin
