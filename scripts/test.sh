#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: an optimised build with warnings as errors,
# then the same under AddressSanitizer and UndefinedBehaviorSanitizer, then the core with clang and each fuzz target
# for 20 seconds.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
cmake --workflow --preset ci
cmake --workflow --preset asan
cmake --workflow --preset fuzz
