#!/usr/bin/env bash
# Installs what is missing, builds Tavrin (optimised, warnings as errors) and starts it.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
build_preset ci
exec build/ci/src/app/tavrin
