#!/usr/bin/env bash
# x11_starts_test.sh PROGRAM: starts the program on an X server of its own with the visuals and scale factors a
# user may ask for. Each start ends within a few seconds: in a window at the desktop's scale, or in one line.
# The server keeps running between them (-noreset): a reset after the last client refuses the next one meanwhile.
set -u
program=$1
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  cat "$dir/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
fi
mkdir -m 700 "$dir/runtime"
export DISPLAY=:$(cat "$dir/display") XDG_RUNTIME_DIR=$dir/runtime LC_ALL=C
unset LANGUAGE QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
root_visual=$(xdpyinfo | awk '/default visual id/ { print $4; exit }')  # such as 0x21
failures=0

fail() {
  echo "FAIL: $1" >&2
  sed 's/^/    /' "$dir/err" >&2
  failures=$((failures + 1))
}

# says PATTERN: whether the program's standard error is PATTERN (an extended regular expression), all of it.
says() {
  [[ $(<"$dir/err") =~ ^$1$ ]]
}

# window_size: the size of the shown main window, once it shows; nothing after 5 s. xwininfo reads a window's size
# before whether it shows, so one read can catch the window at the size it was made at and then shown, placed in
# between: the size is read again once it shows.
window_size() {
  for _ in $(seq 50); do
    if xwininfo -name Tavrin 2>/dev/null | grep -q 'IsViewable'; then
      xwininfo -name Tavrin 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
      return
    fi
    sleep 0.1
  done
}

# shows WHAT SIZE STDERR [env options...] [-- args...]: the program shows its window at SIZE (an extended regular
# expression), and says STDERR.
shows() {
  local what=$1 size=$2 said=$3 environment=() pid shown
  shift 3
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    environment+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  env "${environment[@]}" "$program" "$@" >/dev/null 2>"$dir/err" &
  pid=$!
  shown=$(window_size)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! [[ $shown =~ ^$size$ ]]; then
    fail "$what: window ${shown:-not shown}, not $size"
  elif ! says "$said"; then
    fail "$what: said other than '$said'"
  fi
}

# refuses WHAT STATUS STDERR args...: the program exits with STATUS within 5 s, having said STDERR.
refuses() {
  local what=$1 expected=$2 said=$3 status=0
  shift 3
  timeout -s KILL 5 "$program" "$@" >/dev/null 2>"$dir/err" || status=$?
  if [ "$status" != "$expected" ] || ! says "$said"; then
    fail "$what: exited $status (not $expected)"
  fi
}

unscaled=578x301
for id in 71 999999 0; do
  refuses "-visual $id, which the server lacks" 2 \
    "tavrin: no screen of the X server offers the visual $id \\(0x[0-9a-f]+\\) asked for by -visual" -visual "$id"
done
refuses "--visual, read as -visual" 2 "tavrin: no screen [^\n]* visual 71 [^\n]*" --visual 71
shows "the root visual, in hexadecimal" $unscaled "" -- -visual "$root_visual"
shows "the root visual, in octal" $unscaled "" -- -visual "$(printf '0%o' "$root_visual")"
shows "the root visual, in decimal, after one the server lacks" $unscaled "" -- -visual 71 -visual "$((root_visual))"
shows "a -visual that is no number, which the toolkit ignores" $unscaled "" -- -visual abc
shows "the largest id, which the toolkit takes for none" $unscaled "" -- -visual 4294967295

for factor in 0 nan inf -inf 1e9 1e-9 -1 0.1; do
  shows "QT_SCALE_FACTOR=$factor" $unscaled \
    "tavrin: ignoring the scale factor '$factor' in QT_SCALE_FACTOR, not a number from 0.25 to 8" \
    QT_SCALE_FACTOR="$factor"
done
shows "QT_SCALE_FACTOR=2" 1156x602 "" QT_SCALE_FACTOR=2
shows "QT_SCREEN_SCALE_FACTORS=1e9" $unscaled \
  "tavrin: ignoring the scale factor '1e9' in QT_SCREEN_SCALE_FACTORS, not a number from 0.25 to 8" \
  QT_SCREEN_SCALE_FACTORS=1e9
# A factor kept stays on its screen: the second screen's 2 scales no screen of this one-screen server.
shows "a named screen's factor dropped, the next screen's kept in its place" $unscaled \
  "tavrin: ignoring the scale factor 'screen=inf' in QT_SCREEN_SCALE_FACTORS, not a number from 0.25 to 8" \
  "QT_SCREEN_SCALE_FACTORS=screen=inf;2"
shows "the first screen's factor dropped, the second's kept in its place" $unscaled \
  "tavrin: ignoring the scale factor '0' in QT_SCREEN_SCALE_FACTORS, not a number from 0.25 to 8" \
  "QT_SCREEN_SCALE_FACTORS=0;2"
shows "factors that scale by 64 together" $unscaled \
  "tavrin: ignoring the scale factors '8' in QT_SCALE_FACTOR and '8' in QT_SCREEN_SCALE_FACTORS, which scale by 64 together, not a number from 0.25 to 8" \
  QT_SCALE_FACTOR=8 QT_SCREEN_SCALE_FACTORS=8

# GTK's platform theme opens DISPLAY, whatever -display asks for, and ends the program where none opens: every part
# opens the display asked for. The menu bar takes the theme's font, and the window's height with it.
gtk=578x[0-9]+
shows "-display with no DISPLAY, under GNOME's theme" $gtk "" -u DISPLAY XDG_CURRENT_DESKTOP=GNOME -- -display "$DISPLAY"
shows "-display with another DISPLAY, under GNOME's theme" $gtk "" DISPLAY=:77 XDG_CURRENT_DESKTOP=GNOME -- \
  -display "$DISPLAY"
shows "-display with no DISPLAY, under -platformtheme gtk3" $gtk "" -u DISPLAY -- -display "$DISPLAY" -platformtheme gtk3
shows "-display with another DISPLAY, under -platformtheme gtk3" $gtk "" DISPLAY=:77 -- -display "$DISPLAY" \
  -platformtheme gtk3

[ "$failures" -eq 0 ] || echo "$failures odd starts on X11 misbehave" >&2
exit $((failures > 0))
