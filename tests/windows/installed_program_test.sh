#!/usr/bin/env bash
# The Windows build as a new Windows user meets it, under Wine on the X display given (DISPLAY, with a window
# manager): the installer installs silently, per user; the installed tavrin.exe opens its main window at its
# designed size and place; by hours, by level and hatching, and the species finder, give the same figures as the
# Linux build driven the same way; Instructions and About open; German shows under a German locale; and the
# uninstaller removes what the installer placed. A figure is read as a user copies it: a triple click on the
# result selects it, and Ctrl+C puts it on the clipboard.
#
#     installed_program_test.sh SETUP.EXE LINUX_TAVRIN SCREENSHOT_DIR
set -euo pipefail
setup=$1 linux_program=$2 screenshots=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/displays.sh"
TAVRIN_WINE=${TAVRIN_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
failures=0
passes=0
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() {
  echo "PASS: $*"
  passes=$((passes + 1))
}
# expect WHAT ACTUAL EXPECTED
expect() {
  if [ "$2" == "$3" ]; then pass "$1: $2"; else fail "$1: '$2', expected '$3'"; fi
}

wine_() { timeout 120 "$TAVRIN_WINE" "$@"; }
unix_path() { wine_ winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# The main window's client area, 8670 x 4230 twips, below the menu bar, which is as tall as the fonts make it.
readonly kClientWidth=578 kClientHeight=282

# window_with_title TITLE: the id of the shown X window of that title, not the toolkit's 1 x 1 leader of that name.
window_with_title() {
  local tree
  tree=$(xwininfo -root -tree)
  awk -v title=" \"$1\": " 'index($0, title) && !/ 1x1\+/ { print $1; exit }' <<<"$tree" | grep .
}
wait_for_window() {
  wait_for 30 window_with_title "$1" && window_with_title "$1"
}
# window_geometry WINDOW: "left top width height" of the X window on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                           /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# client_origin WINDOW: "x y" of the main window's client area on the screen.
client_origin() {
  local left top width height
  read -r left top width height < <(window_geometry "$1")
  echo "$left $((top + height - kClientHeight))"
}

origin_x=0 origin_y=0
# click X Y [COUNT]: clicks at a place of the client area, in pixels at 96 dots per inch (twips / 15).
click() {
  xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) click --repeat "${3:-1}" --delay 80 1
  sleep 0.4
}
type_over() {  # type_over X Y TEXT: replaces a text box's text, as typed
  click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 40 "$3"
  sleep 0.3
}
# copied X Y: the text of the result at a place, selected with a triple click and copied with Ctrl+C.
copied() {
  # Held by xclip, which lives on in the background as the clipboard's owner until the program takes it over.
  xclip -selection clipboard -i /dev/null >/dev/null 2>&1
  click "$1" "$2" 3
  xdotool key ctrl+c
  sleep 0.5
  xclip -o -selection clipboard 2>/dev/null || true
}

# start_program NAME COMMAND...: starts the program and finds its main window; sets origin_x, origin_y, window.
window=""
start_program() {
  local name=$1
  shift
  "$@" >"$work/$name.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  if ! window=$(wait_for_window Tavrin); then
    fail "$name: no main window within 30 s"
    cat "$work/$name.log" >&2
    return 1
  fi
  sleep 1
  read -r origin_x origin_y < <(client_origin "$window")
}
program_pid=""
stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# figures: the results of one walk through the three calculators and the finder, one per line.
figures() {
  click 72 32                                         # Option1: by hours
  type_over 72 113 10 && click 72 242                 # Text1: 10 hours; calhours
  echo "by hours: $(copied 428 160)"                  # Label1
  click 72 49                                         # Option2: by level
  type_over 72 153 1000 && type_over 72 193 50        # Text3: current exp; Text4: desired level
  click 428 40 && click 72 241                        # Option3: the 600,000 category; cat1
  echo "by level: $(copied 524 192)"                  # Label8
  click 72 67                                         # Option9: hatching
  click 260 30                                        # the first species of List13
  echo "hatching: $(copied 476 32) $(copied 476 96)"  # Label20, Label24
  xdotool key ctrl+f && sleep 0.3 && xdotool type --delay 40 Bulbasaur && xdotool key Return && sleep 0.5
  echo "finder: $(copied 476 32) $(copied 476 96)"
}

# The installer, silently, as the user.
wine_ wineboot --init >/dev/null 2>&1
wine_ reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /t REG_SZ /d 1 /f >/dev/null 2>&1
wineserver -w
wine_ "$(wine_ winepath -w "$setup" 2>/dev/null)" /S
wineserver -w
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrin'
# listed NAME: a text value of Tavrin's entry under installed apps, as the installer wrote it.
listed() {
  wine_ reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -F'REG_SZ' -v name="$1" '$1 ~ name { gsub(/^ +| +$/, "", $2); print $2 }'
}
location=$(listed InstallLocation)
[ -n "$location" ] || fail "the installer listed no Tavrin under installed apps"
install_dir=$(unix_path "$location")
start_menu=$(unix_path 'C:\users')/$(whoami)/AppData/Roaming/Microsoft/Windows/'Start Menu'/Programs/Tavrin.lnk
for file in "$install_dir/tavrin.exe" "$install_dir/uninstall.exe" "$start_menu"; do
  [ -f "$file" ] && pass "installed: ${file#"$WINEPREFIX"/}" || fail "not installed: $file"
done
case "$location" in
  *'\AppData\Local\Programs\Tavrin') pass "installed for this user alone: $location" ;;
  *) fail "installed in $location, not under the user's AppData\\Local\\Programs" ;;
esac
windows_program="$location\\tavrin.exe"

# The command line answers into the pipe it was started with, with the Linux build's exit codes.
status=0
version=$(wine_ "$windows_program" --version 2>/dev/null | tr -d '\r') || status=$?
expect "--version into a pipe" "$version, status $status" "Tavrin $(listed DisplayVersion), status 0"
status=0
refusal=$(wine_ "$windows_program" --bogus 2>&1 >/dev/null | tr -d '\r' | head -n1) || status=$?
expect "an unknown option" "$refusal, status $status" "tavrin: Unknown option 'bogus'., status 2"

# The same walk through the Linux build, for the figures to compare with.
start_program linux env LANG=C.UTF-8 "$linux_program"
linux_figures=$(figures)
stop_program

# Wine hands a web address to the desktop's xdg-open, which stands in for the default browser here.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s" "$1" >"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
start_program windows env LANG=en_US.UTF-8 PATH="$work/bin:$PATH" "$TAVRIN_WINE" "$windows_program"
read -r _ _ width height < <(window_geometry "$window")
expect "main window width" "$width" "$kClientWidth"
[ "$height" -gt "$kClientHeight" ] && [ "$height" -le $((kClientHeight + 40)) ] &&
  pass "main window height: $height, the client area and a menu bar" ||
  fail "main window height $height is not 282 and a menu bar"
expect "client area's place" "$origin_x,$origin_y" "239,132"
import -window root "$screenshots/main-window-en.png"
windows_figures=$(figures)
echo "$windows_figures"
expect "figures as on Linux" "$windows_figures" "$linux_figures"
grep -qx "by hours: 40800" <<<"$windows_figures" && pass "10 hours under FR/LG gain 40800" ||
  fail "10 hours under FR/LG do not show 40800"
# choose MENU ENTRY: opens a menu with its access key and chooses an entry by its own, from the main window.
choose() {
  xdotool key Escape  # closes the species finder, which may be open
  click 260 260       # the game version's label, which does nothing
  xdotool key alt+"$1"
  sleep 1
  xdotool key "$2"
  sleep 0.5
}
click 452 264  # Label32, the site's address
wait_for 10 test -s "$work/opened" || true
expect "the site's address opens in the default browser" "$(cat "$work/opened" 2>/dev/null)" "$(listed URLInfoAbout)"
choose h i
wait_for_window "Tavrin Instructions" >/dev/null && pass "Instructions opens" || {
  fail "Instructions does not open"
  import -window root "$screenshots/no-instructions.png"
}
choose h a
wait_for_window "About Tavrin" >/dev/null && pass "About opens" || fail "About does not open"
import -window root "$screenshots/help-windows-en.png"
stop_program
wineserver -w || true

# German, as a German Windows user's display language gives it.
start_program german env LANG=de_DE.UTF-8 "$TAVRIN_WINE" "$windows_program"
import -window root "$screenshots/main-window-de.png"
expect "German result" "$(copied 428 192)" "0 Stunden."
choose h t  # "Über &Tavrin"
wait_for_window "Über Tavrin" >/dev/null && pass "About opens in German" || fail "no German About window"
stop_program
wineserver -w || true

# At 100, 150 and 200 % (96, 144 and 192 dots per inch, as the display settings set them), each window lies
# inside the work area, the screen less what the window manager keeps for panels, as Windows 10 and later show it:
# they draw a window's side and bottom resize borders invisible, and the toolkit places the visible frame. Wine
# draws those borders, and its X window holds them; beyond them the X window manager's frame, which Wine tells no
# Windows program, is said where it reaches past the work area, not failed.
frames_inside_the_work_area() {
  local scale=$1 title client_width id left top width height border extents area
  read -r -a area < <(xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,//g')
  for title in Tavrin:578 "Tavrin Instructions:457" "About Tavrin:207"; do
    client_width=${title##*:} title=${title%:*}
    id=$(window_with_title "$title") || { fail "$scale %: no window '$title'"; continue; }
    read -r left top width height < <(window_geometry "$id")
    border=$(((width - (client_width * scale + 50) / 100) / 2))
    local visible_left=$((left + border)) visible_right=$((left + width - border))
    local visible_bottom=$((top + height - border))
    if [ "$visible_left" -lt "${area[0]}" ] || [ "$top" -lt "${area[1]}" ] ||
       [ "$visible_right" -gt $((area[0] + area[2])) ] || [ "$visible_bottom" -gt $((area[1] + area[3])) ]; then
      fail "$scale %: '$title', ${width}x${height} at $left,$top with ${border}-pixel borders, leaves the work area ${area[*]:0:4}"
      continue
    fi
    read -r -a extents < <(xprop -id "$id" -notype _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    [ "${#extents[@]}" -eq 4 ] || extents=(0 0 0 0)  # left, right, top, bottom
    if [ $((left - extents[0])) -ge "${area[0]}" ] && [ $((top - extents[2])) -ge "${area[1]}" ] &&
       [ $((left + width + extents[1])) -le $((area[0] + area[2])) ] &&
       [ $((top + height + extents[3])) -le $((area[1] + area[3])) ]; then
      pass "$scale %: '$title', ${width}x${height} at $left,$top, and the window manager's frame lie inside the work area"
    else
      pass "$scale %: '$title', ${width}x${height} at $left,$top, lies inside the work area; the window manager's" \
        "frame reaches past it"
    fi
  done
}
for dpi in 96 144 192; do
  scale=$((dpi * 100 / 96))
  wine_ reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -k 2>/dev/null || true
  wineserver -w || true
  start_program "scale-$scale" env LANG=en_US.UTF-8 "$TAVRIN_WINE" "$windows_program" || continue
  choose h i
  choose h a
  wait_for_window "About Tavrin" >/dev/null || true
  frames_inside_the_work_area "$scale"
  import -window root "$screenshots/windows-at-$scale.png"
  stop_program
done
wine_ reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true

# The uninstaller, silently: it copies itself aside and removes what was placed.
wine_ "$location\\uninstall.exe" /S
wineserver -w || true
wait_for 30 sh -c "! [ -e '$install_dir/tavrin.exe' ]" || true
for file in "$install_dir" "$start_menu"; do
  [ ! -e "$file" ] && pass "uninstalled: ${file#"$WINEPREFIX"/}" || fail "left behind: $file"
done
wine_ reg query "$uninstall_key" >/dev/null 2>&1 && fail "still listed under installed apps" ||
  pass "no longer listed under installed apps"

echo "installed_program_test: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
