#!/usr/bin/env bash
# Builds the random session with the main window in Release (preset soak, build/soak) and runs it at length,
# offscreen: 200,000 actions unless told otherwise, from a seed chosen by the clock unless given. Fails on any
# difference from the model, on a crash, and when the memory grows by more than 1 MiB between the 100,000th action,
# once the session is warm, and the end. A failure prints the seed and the actions that replay it.
#
#     scripts/soak.sh [actions] [seed]
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

actions=${1:-200000}
seed=${2:-$(date +%s)}
allowed_growth_kib=1024

install_missing_packages "${TAVRIN_ALL_PACKAGES[@]}"
build_preset soak
export QT_QPA_PLATFORM="offscreen:configfile=$TAVRIN_ROOT/tests/ui/screens/1280x800.json"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
set +e
build/soak/tests/ui/monkey/main_window_monkey --seed "$seed" --actions "$actions" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e

summary=$(grep -E '^monkey: [0-9]+ actions, ' "$log" | tail -n 1)
if [ -z "$summary" ]; then
  echo "soak: the session with seed $seed ended without its figures (exit status $status)"
  exit 1
fi
read -r done failures rate baseline warm end < <(sed -E 's/^monkey: ([0-9]+) actions, ([0-9]+) failures, ([0-9]+) actions\/s, RSS (-?[0-9]+) KiB after ([0-9]+) actions, (-?[0-9]+) KiB at the end$/\1 \2 \3 \4 \5 \6/' <<<"$summary")
if [ "$baseline" -lt 0 ]; then
  echo "soak: fewer than $warm actions, so the memory's growth is not judged"
elif [ $((end - baseline)) -gt $allowed_growth_kib ]; then
  echo "soak: the memory grew by $((end - baseline)) KiB, more than $allowed_growth_kib KiB (seed $seed)"
  status=1
fi
echo "soak: $done actions, $failures failures, $rate actions/s, RSS $baseline KiB after $warm actions, $end KiB at the end"
exit "$status"
