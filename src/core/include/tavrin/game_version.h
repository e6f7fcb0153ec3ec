#pragma once

namespace tavrin {

/** The game whose trick rates a calculation uses. */
enum class GameVersion { FireRedLeafGreen, RubySapphire };

/** Experience per minute of the trick, used by the by-hours calculation: `expPerMinute(FireRedLeafGreen)` is 68. */
double expPerMinute(GameVersion version);

/** Experience (or egg steps) per hour, used by the by-level and hatching calculations: 4080 or 15846. */
double expPerHour(GameVersion version);

}  // namespace tavrin
