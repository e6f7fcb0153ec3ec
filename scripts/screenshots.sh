#!/usr/bin/env bash
# Installs what is missing, builds, and writes PNGs of the main window in each of its states and of the
# Instructions and About windows to build/ci/screenshots, drawn offscreen so that no desktop is needed.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
build_preset ci
QT_QPA_PLATFORM=offscreen build/ci/tools/screenshots/tavrin_screenshots build/ci/screenshots
