#!/usr/bin/env bash
# Builds the benchmarks in Release (preset bench, build/bench) and runs them: the core beside the C library; the
# start-up of the main window beside an empty window of the same size, as whole processes, in English and, where
# German is shipped, in German; each user action.
# Then the program's own costs as callgrind counts them, which the machine's load does not move: the instructions of
# the program from its start to the end of its first paint and of the switches to by level, offscreen and on an Xvfb
# screen, and its peak memory once it shows, each held below the figure measured before the costs were brought down.
# Prints every figure against its goal and fails when one is missed.
source "$(dirname "$0")/setup.sh"
source "$(dirname "$0")/displays.sh"
cd "$TAVRIN_ROOT"

install_missing_packages "${TAVRIN_ALL_PACKAGES[@]}"
build_preset bench
bench=build/bench/bench
program=build/bench/src/app/tavrin  # the program as it ships, its start included
export QT_QPA_PLATFORM=offscreen
missed=0

echo "== Core"
"$bench/tavrin_core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true || missed=1

# start_up [--empty | --language CODE]: one run of the harness; prints its wall time in microseconds and its peak memory in kB.
start_up() {
  local start end rss
  start=$(date +%s%N)
  rss=$("$bench/tavrin_startup_bench" "$@" 2>/dev/null | sed -n 's/^peak_rss_kb //p')
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# row NAME UNIT SCALE MAIN EMPTY GOAL: one line of the start-up table; false when the ratio is above GOAL.
row() {
  awk -v name="$1" -v unit="$2" -v scale="$3" -v main="$4" -v empty="$5" -v goal="$6" 'BEGIN {
    ratio = main / empty
    printf "%-22s %9.1f %s %9.1f %s %7.2fx %7.2fx  %s\n", name, main / scale, unit, empty / scale, unit, ratio, goal,
           ratio <= goal ? "yes" : "NO"
    exit ratio <= goal ? 0 : 1 }'
}

# German is the longest translation, and the build embeds it only where translations/ holds it.
german=()
if [ -f translations/tavrin_de.ts ]; then german=(--language de); fi

echo "== Start-up, 9 runs of each, alternating"
runs=$(mktemp -d)
start_up >/dev/null && start_up --empty >/dev/null  # warm the file cache
for _ in 1 2 3 4 5 6 7 8 9; do
  LC_ALL=C.UTF-8 start_up >>"$runs/main"  # English, whatever the desktop speaks
  start_up --empty >>"$runs/empty"
  if [ ${#german[@]} -gt 0 ]; then start_up "${german[@]}" >>"$runs/german"; fi
done
printf '%-22s %12s %12s %8s %8s  %s\n' "" "main window" "empty window" ratio goal met
empty_time=$(cut -d' ' -f1 "$runs/empty" | median)
empty_memory=$(cut -d' ' -f2 "$runs/empty" | median)
row "time (median)" ms 1000 "$(cut -d' ' -f1 "$runs/main" | median)" "$empty_time" 1.25 || missed=1
row "peak memory (median)" MB 1024 "$(cut -d' ' -f2 "$runs/main" | median)" "$empty_memory" 1.2 || missed=1
if [ ${#german[@]} -gt 0 ]; then
  row "time in German" ms 1000 "$(cut -d' ' -f1 "$runs/german" | median)" "$empty_time" 1.25 || missed=1
  row "peak memory in German" MB 1024 "$(cut -d' ' -f2 "$runs/german" | median)" "$empty_memory" 1.2 || missed=1
else
  echo "(no German row: translations/tavrin_de.ts is not there, so German is not shipped)"
fi
rm -r "$runs"

echo "== User actions, each under 1 ms"
"$bench/tavrin_user_action_bench" 2>&1 | grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR || missed=1

# instructions [--to-first-paint] COMMAND...: the instructions callgrind counts for COMMAND: all of them, those a
# switch harness collects, or with --to-first-paint those from its start to the end of its first paint, where
# callgrind writes its first dump and the program, which would go on waiting, is stopped. So Tavrin is counted as users
# start it, its command line and its choice of language included. The median of nine runs side by side, which the
# count does not feel, as the heap's state moves a switch by some 20,000 from run to run.
instructions() {
  local dir run counted=""
  if [ "$1" = --to-first-paint ]; then
    counted=.1  # the first dump
    shift
  fi
  dir=$(mktemp -d)
  for run in 1 2 3 4 5 6 7 8 9; do
    if [ -z "$counted" ]; then
      valgrind --tool=callgrind --callgrind-out-file="$dir/$run" "$@" >/dev/null 2>&1 &
    else
      (
        valgrind --tool=callgrind --callgrind-out-file="$dir/$run" --dump-after='QWidgetRepaintManager::paintAndFlush*' \
          "$@" >/dev/null 2>&1 &
        until grep -q '^totals:' "$dir/$run$counted" 2>/dev/null || ! kill -0 $! 2>/dev/null; do sleep 0.1; done
        kill $! 2>/dev/null
        wait $! 2>/dev/null
      ) &
    fi
  done
  wait
  for run in 1 2 3 4 5 6 7 8 9; do
    sed -n 's/^summary: \([0-9]*\).*/\1/p' "$dir/$run$counted"
  done | median
  rm -r "$dir"
}

# cost NAME TAVRIN BARE BEFORE BELOW: one line of the costs table, against the bare program and the figure before;
# false unless TAVRIN is BELOW under BEFORE, or down to the bare program's figure where that lies higher: the bare
# program draws the same pixels, so nothing below it can be reached. BELOW 0 reports the line and checks nothing.
cost() {
  awk -v name="$1" -v tavrin="$2" -v bare="$3" -v before="$4" -v below="$5" 'BEGIN {
    goal = before - below
    if (goal < bare) goal = bare
    met = below == 0 || tavrin <= goal
    printf "%-32s %11d %11d %7.4fx %11d %+10d %11s  %s\n", name, tavrin, bare, tavrin / bare, before,
           tavrin - before, below == 0 ? "reported" : sprintf("%d", goal), met ? "yes" : "NO"
    exit met ? 0 : 1 }'
}

# costs PLATFORM STARTUP FIRST LATER [reported]: the three instruction counts on PLATFORM, Tavrin's and the bare
# program's, against Tavrin's before its costs were brought down; checked unless `reported`.
costs() {
  local platform=$1 check=1
  [ "${5:-}" != reported ] || check=0
  echo "-- $platform"
  printf '%-32s %11s %11s %8s %11s %10s %11s  %s\n' instructions Tavrin bare ratio before change goal met
  cost "start-up to first paint" \
    "$(LC_ALL=C.UTF-8 QT_QPA_PLATFORM=$platform instructions --to-first-paint "$program")" \
    "$(LC_ALL=C.UTF-8 QT_QPA_PLATFORM=$platform instructions --to-first-paint "$bench/tavrin_bare_window" show)" \
    "$2" $((check * 1400000)) || missed=1
  cost "first switch to by level" \
    "$(QT_QPA_PLATFORM=$platform instructions --collect-atstart=no "$bench/tavrin_switch_cost_bench" first)" \
    "$(QT_QPA_PLATFORM=$platform instructions --collect-atstart=no "$bench/tavrin_bare_window" first)" \
    "$3" $((check * 450000)) || missed=1
  cost "later switch, by hours to level" \
    "$(QT_QPA_PLATFORM=$platform instructions --collect-atstart=no "$bench/tavrin_switch_cost_bench" later)" \
    "$(QT_QPA_PLATFORM=$platform instructions --collect-atstart=no "$bench/tavrin_bare_window" later)" \
    "$4" $((check * 60000)) || missed=1
}

# same_pixels PLATFORM: whether Tavrin and the bare program draw the first screen and the by-level panel alike.
same_pixels() {
  local dir status=0 shot
  dir=$(mktemp -d)
  mkdir "$dir/tavrin" "$dir/bare"
  QT_QPA_PLATFORM=$1 "$bench/tavrin_switch_cost_bench" grab "$dir/tavrin" 2>/dev/null
  QT_QPA_PLATFORM=$1 "$bench/tavrin_bare_window" grab "$dir/bare" 2>/dev/null
  for shot in start by-level; do
    if [ "$(compare -metric AE "$dir/tavrin/$shot.png" "$dir/bare/$shot.png" null: 2>&1)" != 0 ]; then
      echo "$1: the bare program's $shot.png differs from Tavrin's" >&2
      status=1
    fi
  done
  rm -r "$dir"
  return $status
}

# peak_memory COMMAND...: the peak resident memory, in kB, of COMMAND, a program that shows its window and waits,
# a second after its start, when it has long shown; the median of nine runs, as the pages a run touches move it by
# some 100 kB.
peak_memory() {
  local run pid
  for run in 1 2 3 4 5 6 7 8 9; do
    LC_ALL=C.UTF-8 "$@" >/dev/null 2>&1 &
    pid=$!
    sleep 1
    sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$pid/status"
    kill $pid
    wait $pid 2>/dev/null
  done | median
}

# memory PLATFORM BEFORE BELOW: the peak memory line, checked as cost checks the instructions.
memory() {
  printf '%-32s %11s %11s %8s %11s %10s %11s  %s\n' "peak memory once shown, kB" Tavrin bare ratio before change \
    goal met
  cost "median of 9" "$(QT_QPA_PLATFORM=$1 peak_memory "$program")" \
    "$(QT_QPA_PLATFORM=$1 peak_memory "$bench/tavrin_bare_window" show)" "$2" "$3" || missed=1
}

# The figures before the costs were brought down, at 50e2e10, measured here in this Release build: the start-up's,
# the first switch's and a later switch's instructions, then the peak memory in kB, offscreen and on the Xvfb screen.
echo "== The program's own costs, counted by callgrind, against a bare Qt program that draws the same pixels"
same_pixels offscreen || missed=1
costs offscreen 93114800 19630798 8018190
memory offscreen 29776 800
export -f instructions cost costs same_pixels peak_memory memory median
export bench program
with_x11 --no-window-manager bash -c 'missed=0
  same_pixels xcb || missed=1
  costs xcb 105621819 19644542 7988527 reported
  memory xcb 33156 0
  exit $missed' || missed=1

exit $missed
