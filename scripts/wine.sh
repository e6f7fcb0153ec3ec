# Sourced by windows.sh and used as the Windows build's test emulator (scripts/wine-run.sh): a Wine prefix of the
# build's own, headless unless a display is asked for.

TAVRIN_WINEPREFIX=${TAVRIN_WINEPREFIX:-$TAVRIN_ROOT/build/windows/wine}
# Debian's wine64 keeps its loader out of PATH; Tavrin is a 64-bit program and needs no 32-bit Wine.
TAVRIN_WINE=${TAVRIN_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}

# prepare_wine_prefix: makes the prefix once. Its windows draw nowhere (the null graphics driver) unless
# TAVRIN_WINE_GRAPHICS names a driver, and the toolkit logs to standard error rather than to the debugger, where
# a test's output would be lost.
prepare_wine_prefix() {
  export WINEPREFIX="$TAVRIN_WINEPREFIX" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -f "$WINEPREFIX/.tavrin-ready" ]; then
    return
  fi
  mkdir -p "$WINEPREFIX"
  timeout 300 "$TAVRIN_WINE" wineboot --init >/dev/null 2>&1
  timeout 120 "$TAVRIN_WINE" reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /t REG_SZ /d 1 /f >/dev/null 2>&1
  timeout 120 "$TAVRIN_WINE" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d "${TAVRIN_WINE_GRAPHICS:-null}" /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.tavrin-ready"
}

# with_wine COMMAND...: runs the command with the prefix ready, and its Wine server ended afterwards.
with_wine() {
  prepare_wine_prefix
  local status=0
  "$@" || status=$?
  wineserver -k 2>/dev/null || true
  return "$status"
}
