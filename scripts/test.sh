#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: an optimised build with warnings as errors, its window
# tests again on Wayland (a headless Weston) and on X11 (Xvfb with Openbox), then the same build under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the core with clang and each fuzz target for 20 seconds.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/displays.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
cmake --workflow --preset ci
with_wayland ctest --preset ci-wayland
with_x11 ctest --preset ci-x11
cmake --workflow --preset asan
cmake --workflow --preset fuzz
# The Debian package as released, built with Debian's hardening flags; lintian fails the run on any error, warning
# or note, so that a lost hardening flag or an unstripped section shows too.
cmake --workflow --preset package
lintian --fail-on error,warning,info --display-info build/package/tavrin_*.deb
