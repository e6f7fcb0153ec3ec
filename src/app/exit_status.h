#pragma once

namespace tavrin::app {

/** The status of a start that can show no window: no display opens, or the platform has no screen. */
inline constexpr int kNoDisplayStatus = 1;

/** The status of a command line the program does not take, or of a -visual the X server lacks. */
inline constexpr int kUsageErrorStatus = 2;

}  // namespace tavrin::app
