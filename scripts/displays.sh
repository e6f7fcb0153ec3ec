# Sourced by test.sh and screenshots.sh: runs a command under a display server of its own, which is stopped by its
# process id afterwards, whatever the command's outcome.

# wait_for SECONDS COMMAND...: true once COMMAND succeeds, polled ten times a second; false after SECONDS.
wait_for() {
  local tries=$(($1 * 10))
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# stop PID: ends a process started in the background here, and waits until it has.
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# with_wayland COMMAND...: runs COMMAND under a headless Weston (it draws only with pixman there), with a private
# XDG_RUNTIME_DIR, which Weston needs.
with_wayland() {
  local runtime pid status=0
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --no-config --idle-time=0 \
    --socket=tavrin >"$runtime/weston.log" 2>&1 &
  pid=$!
  if wait_for 10 test -S "$runtime/tavrin"; then
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=tavrin "$@" || status=$?
  else
    cat "$runtime/weston.log" >&2
    echo "weston did not start" >&2
    status=1
  fi
  stop "$pid"
  rm -rf "$runtime"
  return "$status"
}

# window_manager_runs DISPLAY: whether a window manager has announced itself on DISPLAY.
window_manager_runs() {
  DISPLAY=$1 xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# with_x11 [--screen WIDTHxHEIGHT] [--no-window-manager] COMMAND...: runs COMMAND on an Xvfb screen, 1280 x 800
# unless given, managed by Openbox, as on a desktop, where windows get a frame and the keyboard focus; or bare.
with_x11() {
  local dir xvfb wm="" display screen=1280x800 manager=openbox status=0
  while :; do
    case $1 in
      --screen) screen=$2; shift 2 ;;
      --no-window-manager) manager=""; shift ;;
      *) break ;;
    esac
  done
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb=$!
  if wait_for 10 test -s "$dir/display"; then
    display=:$(cat "$dir/display")
    if [ -n "$manager" ]; then
      DISPLAY=$display openbox --sm-disable >"$dir/openbox.log" 2>&1 &
      wm=$!
      if ! wait_for 10 window_manager_runs "$display"; then
        echo "openbox did not start" >&2
        status=1
      fi
    fi
    if [ "$status" -eq 0 ]; then
      DISPLAY=$display "$@" || status=$?
    fi
    [ -z "$wm" ] || stop "$wm"
  else
    cat "$dir/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    status=1
  fi
  stop "$xvfb"
  rm -rf "$dir"
  return "$status"
}
