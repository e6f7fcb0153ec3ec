#pragma once

#include <cstdio>
#include <cstdlib>

namespace tavrin::fuzzing {

/** Stops the run, so libFuzzer keeps the input, when `holds` is false; unlike assert it stays on with NDEBUG. */
inline void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

}  // namespace tavrin::fuzzing
