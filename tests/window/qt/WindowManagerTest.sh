#!/usr/bin/env bash
# The window's placement and closing under a real window manager (openbox on a private X server),
# driving the built program as a person would: its frame's corner and outer size stay what was
# saved over five restarts, the lists' widths follow the resize rule on the real outer width, a
# maximized close saves the normal bounds, saved sizes beyond the
# screen are clamped, the designed placement fits a screen at twice the scale, and a window whose
# settings cannot be written closes on the second request, and a program path that is no UTF-8
# gives the title, the settings key and the data folder alike. Skipped (77) only where Xvfb
# cannot start.
#
#   tests/window/qt/WindowManagerTest.sh program
set -euo pipefail
program=$(realpath "$1")
root=$(cd "$(dirname "$0")/../../.." && pwd)

menzar_pid="" openbox_pid=""
session_cleanup() {
  [[ -n "$menzar_pid" ]] && kill "$menzar_pid" 2>/dev/null || true
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null || true
}
xvfb_failure_status=77
# shellcheck source=../../xvfb-session.sh
source "$root/tests/xvfb-session.sh"
hive="$XDG_CONFIG_HOME/Korvane/registry.reg"
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { # check WHAT ACTUAL EXPECTED
  if [[ "$2" == "$3" ]]; then echo "ok: $1: $2"; else fail "$1: got '$2', expected '$3'"; fi
}

# until SECONDS COMMAND...: runs the command until it succeeds, for at most that long.
until_true() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# The window manager, with a key for closing and one for maximizing the active window.
cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
    <keybind key="A-F10"><action name="Maximize"/></keybind>
  </keyboard>
</openbox_config>
XML
openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wm_ready() { xprop -root _NET_SUPPORTED | grep -q _NET_REQUEST_FRAME_EXTENTS && xprop -root _NET_WORKAREA | grep -q =; }
until_true 20 wm_ready || { echo "openbox did not start: $(cat "$work/openbox.log")" >&2; exit 1; }

plant() { # plant ENTRY=VALUE...: a settings file holding these Form1 entries
  mkdir -p "$(dirname "$hive")"
  {
    printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Form1]\n'
    for pair in "$@"; do printf '"%s"=dword:%08x\n' "${pair%%=*}" "$(( ${pair#*=} & 0xFFFFFFFF ))"; done
  } >"$hive"
}

saved() { # saved ENTRY: the saved integer, signed
  local hex
  hex=$(grep -o "\"$1\"=dword:[0-9a-f]*" "$hive" | head -1 | cut -d: -f2)
  [[ -n "$hex" ]] || { echo none; return; }
  echo $(( (16#$hex ^ 0x80000000) - 0x80000000 ))
}

form="" # the program's window
start() { # start [ENV=VALUE...]
  env "$@" "$program" >>"$work/menzar.log" 2>&1 &
  menzar_pid=$!
  form=""
  until_true 30 find_form || { fail "no window appeared"; return 1; }
  # Mapped, and decorated by the window manager.
  until_true 10 frame_known || fail "no frame extents on the window"
}
find_form() { form=$(xdotool search --onlyvisible --name '^Menzar 1' | head -1); [[ -n "$form" ]]; }
frame_known() { xprop -id "$form" _NET_FRAME_EXTENTS | grep -q =; }

# The frame's corner and outer size, "left,top widthxheight", in the screen's pixels.
outer() {
  local info x y w h l r t b
  info=$(xwininfo -id "$form")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/^  Width/ {print $2}' <<<"$info")
  h=$(awk '/^  Height/ {print $2}' <<<"$info")
  IFS=', ' read -r l r t b < <(xprop -id "$form" _NET_FRAME_EXTENTS | cut -d= -f2)
  echo "$((x - l)),$((y - t)) $((w + l + r))x$((h + t + b))"
}

maximized() { xprop -id "$form" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
gone() { ! kill -0 "$menzar_pid" 2>/dev/null; }

ask_close() { xdotool windowactivate --sync "$form" key --clearmodifiers alt+F4; }

# Closes the window and waits for the program to end; its exit status must be 0.
close() {
  ask_close
  if until_true 30 gone; then
    local status=0
    wait "$menzar_pid" || status=$?
    check "exit status" "$status" 0
  else
    fail "the program did not end on close"
    kill "$menzar_pid"
  fi
  menzar_pid=""
}

echo "== five restarts keep the frame's corner and the outer size"
plant Left=500 Top=300 Width=440 Height=429
for round in 1 2 3 4 5; do
  start
  check "round $round on the screen" "$(outer)" "500,300 440x429"
  close
  check "round $round saved" "$(saved Left),$(saved Top) $(saved Width)x$(saved Height)" \
    "500,300 440x429"
done

echo "== the resize rule measures the outer width with the frame the window manager draws"
# The widths of the two lists along a row below their lines: each list's inside (white, the
# results' light blue) and its two border pixels.
list_widths() {
  import -window "$form" "$work/lists.png"
  convert "$work/lists.png" -crop x1+0+330 txt:- | awk '
    NR > 1 { colour = $3; if (colour == last) ++run; else { if (last != "") print last, run; last = colour; run = 1 } }
    END { print last, run }' |
    awk '$1 == "#FFFFFF" && !types { types = $2 + 2 } $1 == "#E1EEF4" && !results { results = $2 + 2 }
      END { print "types " types ", results " results }'
}
client_width() { xwininfo -id "$form" | awk '/^  Width/ {print $2}'; }
start
IFS=', ' read -r frame_left frame_right _ < <(xprop -id "$form" _NET_FRAME_EXTENTS | cut -d= -f2)
for row in "300 130 140" "440 200 210" "800 380 390"; do
  read -r outer_width types results <<<"$row"
  client=$((outer_width - frame_left - frame_right))
  xdotool windowsize "$form" "$client" 402
  until_true 10 eval '[[ $(client_width) == "$client" ]]' || fail "the window did not take width $client"
  sleep 0.3 # the repaint
  check "lists at outer width $outer_width" "$(list_widths)" "types $types, results $results"
done
close

echo "== a small saved top keeps the title bar on the screen"
plant Left=-4 Top=0
start
check "frame's corner" "$(outer | cut -d' ' -f1)" "0,0"
close

echo "== a maximized close saves the normal bounds, and the next start is maximized again"
rm -f "$hive"
start
check "designed placement" "$(outer)" "304,198 440x429"
xdotool windowactivate --sync "$form" key --clearmodifiers alt+F10
until_true 10 maximized || fail "the window did not maximize"
close
check "saved while maximized" \
  "$(saved Left),$(saved Top) $(saved Width)x$(saved Height) state $(saved WinState)" \
  "304,198 440x429 state 2"
start
until_true 10 maximized || fail "the window did not start maximized"
close
check "saved again" "$(saved Left),$(saved Top) $(saved Width)x$(saved Height) state $(saved WinState)" \
  "304,198 440x429 state 2"

echo "== saved sizes beyond the screen, or negative, are clamped"
plant Left=304 Top=198 Width=100000 Height=100000
start
check "huge size" "$(outer | cut -d' ' -f2)" "1024x768"
close
plant Left=304 Top=198 Width=440 Height=-2147483648
start
check "negative height" "$(outer | cut -d' ' -f2)" "440x300"
close

echo "== the designed placement fits a screen at twice the scale"
rm -f "$hive"
start QT_SCALE_FACTOR=2
read -r corner size < <(outer)
IFS=, read -r left top <<<"$corner"
IFS=x read -r width height <<<"$size"
check "on the screen" "$((left >= 0 && top >= 0 && left + width <= 1024 && top + height <= 768))" 1
close

echo "== unwritable settings: the first close keeps the window, the second closes it"
plant Left=200 Top=100 Width=440 Height=429
start
before=$(cat "$hive")
# A file where the settings folder belongs: nothing can be written there.
mv "$XDG_CONFIG_HOME/Korvane" "$XDG_CONFIG_HOME/Korvane.kept"
touch "$XDG_CONFIG_HOME/Korvane"
ask_close
box=""
find_box() { box=$(xdotool search --onlyvisible --name '^Menzar$' | head -1); [[ -n "$box" ]]; }
until_true 20 find_box || fail "no error box"
gone && fail "the program ended on the failed close"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
until_true 10 eval '! xwininfo -id "$box" | grep -q IsViewable' || fail "the error box stayed"
close
check "settings kept" "$(cat "$XDG_CONFIG_HOME/Korvane.kept/registry.reg")" "$before"
check "nothing written" "$(cat "$XDG_CONFIG_HOME/Korvane")" ""

echo "== a program path that is no UTF-8: the title, the settings key and the data folder from it"
rm -rf "$XDG_CONFIG_HOME/Korvane" "$XDG_CONFIG_HOME/Korvane.kept"
name=menz$'\xe9'ar
mkdir -p "$work/bad"$'\xff\xfe'
cp "$program" "$work/bad"$'\xff\xfe'"/$name"
program="$work/bad"$'\xff\xfe'"/$name"
start
check "title" "$(xdotool getwindowname "$form")" "Menzar 1.1.1.0"
close
check "settings key" "$(grep -c -F "[HKEY_CURRENT_USER\\Software\\Korvane\\$name\\Form1]" "$hive")" 1
check "data folder" "$([[ -d "$HOME/Documents/Korvane/$name" ]] && echo made)" made

((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
