#!/usr/bin/env bash
# Cross-builds Tavrin for 64-bit Windows on Debian 12: tavrin.exe, one file that needs only Windows' own DLLs, the
# zip of it and a per-user installer, in build/windows. The toolkit is Debian's own Qt source (apt-get source
# qt6-base), built static for MinGW-w64 once into a cache outside the clone (TAVRIN_WINDOWS_CACHE, by default
# ~/.cache/tavrin-windows) and reused by every later run. With --test, also runs the Windows tests under Wine.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/windows_toolkit.sh"
cd "$TAVRIN_ROOT"

run_tests=false
case "${1:-}" in
  --test) run_tests=true ;;
  "") ;;
  *) echo "Usage: scripts/windows.sh [--test]" >&2; exit 2 ;;
esac

install_missing_packages "${TAVRIN_RUN_PACKAGES[@]}" "${TAVRIN_WINDOWS_PACKAGES[@]}"
build_windows_qt
build_windows_googletest
export TAVRIN_WINDOWS_QT TAVRIN_WINDOWS_GTEST
build_preset windows
cmake --build --preset windows --target windows-packages
if $run_tests; then
  with_wine test_preset windows
fi
