#!/usr/bin/env bash
# The Windows build's test emulator: runs a Windows program under wine64 in the build's own prefix, headless, and
# ends it after TAVRIN_WINE_TIMEOUT seconds (300 by default), since a fatal error of the toolkit waits for a click
# on a message box for ever.
#
# Wine keeps the toolkit's QT_* variables from Windows programs, so that a Linux Qt's settings cannot reach them;
# the ones set here are set again inside Wine, by cmd, for this program alone.
set -euo pipefail
TAVRIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$TAVRIN_ROOT/scripts/wine.sh"
prepare_wine_prefix

# cmd would read these itself in a value or an argument.
unsafe='[&|<>^%"()!]'
line=""
while IFS='=' read -r name value; do
  if [[ "$value" =~ $unsafe ]]; then
    echo "wine-run.sh: $name holds a character cmd would act on" >&2
    exit 2
  fi
  line+="set $name=$value&& "
done < <(env | grep '^QT_' | grep -v '^QT_FORCE_STDERR_LOGGING=' || true)
program=$("$TAVRIN_WINE" winepath -w "$1" 2>/dev/null)
shift
# Wine passes a quote in cmd's command line on as \", which cmd does not read: no quotes, so no spaces either.
for argument in "$program" "$@"; do
  if [[ "$argument" =~ $unsafe || "$argument" =~ [[:space:]] ]]; then
    echo "wine-run.sh: the argument '$argument' holds a character cmd would act on" >&2
    exit 2
  fi
done
exec timeout --kill-after=10 "${TAVRIN_WINE_TIMEOUT:-300}" "$TAVRIN_WINE" cmd /c "$line$program $*"
