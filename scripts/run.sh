#!/usr/bin/env bash
# Installs what building and running Tavrin needs, builds the program alone without its tests (optimised, warnings
# as errors, in build/run) and starts it, passing on its arguments. Without a display it says how to run it anyway.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

install_missing_packages "${TAVRIN_RUN_PACKAGES[@]}"
build_preset run --target tavrin
status=0
build/run/src/app/tavrin "$@" || status=$?
if [ "$status" -eq 1 ]; then  # the program found no display
  echo "Run Tavrin on a desktop, or here under a virtual display: xvfb-run -a $0${*:+ $*}" >&2
  if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run comes with the Debian package xvfb: apt-get install xvfb xauth" >&2
  fi
fi
exit "$status"
