#!/usr/bin/env bash
# Installs what is missing, builds, and writes PNGs of the main window in each of its states and of the
# Instructions and About windows to build/ci/screenshots, drawn offscreen so that no desktop is needed; the same
# at twice the scale (QT_SCALE_FACTOR=2) to build/ci/screenshots/2x, where layout and artwork must stay sharp.
# With --docs, also refreshes docs/main-window.png, the README's and the software centres' screenshot.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
build_preset ci
QT_QPA_PLATFORM=offscreen build/ci/tools/screenshots/tavrin_screenshots build/ci/screenshots
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/ci/tools/screenshots/tavrin_screenshots build/ci/screenshots/2x
if [ "${1:-}" = "--docs" ]; then
  mkdir -p docs
  cp build/ci/screenshots/2x/by-level-result.png docs/main-window.png
  echo "docs/main-window.png"
fi
