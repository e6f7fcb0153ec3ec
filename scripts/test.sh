#!/usr/bin/env bash
# Installs what is missing of both package sets (scripts/setup.sh), then builds and runs every test: an optimised
# build with warnings as errors, clang-tidy over src/, tests/ and bench/, the window tests again on Wayland (a
# headless Weston) and on X11 (Xvfb with Openbox, and the window placement on a 1024 x 768 screen too, with and
# without Openbox), then the same build under AddressSanitizer and UndefinedBehaviorSanitizer, then the core with
# clang, each fuzz target for 20 seconds and clang-tidy over fuzz/, then the Debian package and lintian, and last the
# Windows build (scripts/windows.sh --test): its tests under Wine, and its installer and program tried under Wine.
# Both builds' tests include a random session with the main window, 2,000 actions from each of three seeds, offscreen
# only; scripts/soak.sh runs a long one.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/displays.sh"
cd "$TAVRIN_ROOT"

install_missing_packages "${TAVRIN_ALL_PACKAGES[@]}"
build_preset ci
test_preset ci
# The checks of .clang-tidy over the project's own code; the toolkit's headers are left out, as is their noise.
run-clang-tidy-14 -p build/ci -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  "$TAVRIN_ROOT/src/" "$TAVRIN_ROOT/tests/" "$TAVRIN_ROOT/bench/" 2>/dev/null
with_wayland test_preset ci-wayland
with_x11 test_preset ci-x11
with_x11 --screen 1024x768 test_preset ci-x11-1024x768
with_x11 --screen 1024x768 --no-window-manager test_preset ci-x11-1024x768
build_preset asan
test_preset asan
build_preset fuzz
test_preset fuzz
# Only the clang fuzz build compiles the fuzz targets, so its compile commands are the ones to check them with.
run-clang-tidy-14 -p build/fuzz -quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$TAVRIN_ROOT/fuzz/" 2>/dev/null
# The Debian package as released, built with Debian's hardening flags; lintian fails the run on any error, warning
# or note, so that a lost hardening flag or an unstripped section shows too.
cmake --workflow --preset package
lintian --fail-on error,warning,info --display-info build/package/tavrin_*.deb
# Tavrin for Windows, cross-built, its tests run under Wine and the installed program tried as a user would.
"$TAVRIN_ROOT/scripts/windows.sh" --test
