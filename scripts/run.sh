#!/usr/bin/env bash
# Installs what is missing, builds the program alone (optimised, warnings as errors) and starts it, passing on
# its arguments. Without a display it says how to run Tavrin anyway.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages
build_preset ci --target tavrin
status=0
build/ci/src/app/tavrin "$@" || status=$?
if [ "$status" -eq 1 ]; then  # the program found no display
  echo "Run Tavrin on a desktop, or here under a virtual display: xvfb-run -a $0${*:+ $*}" >&2
fi
exit "$status"
