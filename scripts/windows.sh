#!/usr/bin/env bash
# Cross-builds Tavrin for 64-bit Windows on Debian 12: tavrin.exe, one file that needs only Windows' own DLLs, the
# zip of it and a per-user installer, in build/windows. The toolkit is Debian's own Qt source (apt-get source
# qt6-base), built static for MinGW-w64 once into a cache outside the clone (TAVRIN_WINDOWS_CACHE, by default
# ~/.cache/tavrin-windows) and reused by every later run.
#
# With --test it then runs the Windows build's core and window tests under Wine, headless, and tries the installer
# and the installed program as a new Windows user would, under Wine on an X server with a window manager, against
# the Linux build's figures. Tested under Wine, not on a Windows PC.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/displays.sh"
source "$(dirname "$0")/windows_toolkit.sh"
source "$(dirname "$0")/wine.sh"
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
echo "Built: build/windows/tavrin-$(windows_version)-windows-x64.zip, build/windows/tavrin-$(windows_version)-windows-x64-setup.exe"
if ! $run_tests; then
  exit 0
fi

with_wine test_preset windows
# The Linux build whose figures the Windows build's must match: the tests' own where it is built.
linux_program=build/ci/src/app/tavrin
if [ ! -x "$linux_program" ]; then
  build_preset run --target tavrin
  linux_program=build/run/src/app/tavrin
fi
mkdir -p build/windows/screenshots
with_x11 tests/windows/installed_program_test.sh "build/windows/tavrin-$(windows_version)-windows-x64-setup.exe" \
  "$linux_program" build/windows/screenshots
