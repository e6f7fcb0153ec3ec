#!/usr/bin/env bash
# scripts/fuzz.sh [seconds]: builds the fuzz targets (preset fuzz) and runs each for the given time, 60 s unless
# told, on its seeds plus what earlier runs found (kept in build/fuzz/fuzz/corpus); then a table of the runs.
source "$(dirname "$0")/setup.sh"
cd "$TAVRIN_ROOT"

seconds=${1:-60}
install_missing_packages "${TAVRIN_ALL_PACKAGES[@]}"
build_preset fuzz

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build=build/fuzz/fuzz
summary=()
for fuzzer in "$build"/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  mkdir -p "$build/corpus/$name"
  log="$build/$name.log"
  echo "== $name for ${seconds}s"
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/$name-" "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name failed; the input that broke it is in $build/$name-*" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  summary+=("$(printf '%-24s %12s %10s' "$name" "$runs" "$rate")")
done
printf '%-24s %12s %10s\n' target executions exec/s
printf '%s\n' "${summary[@]}"
