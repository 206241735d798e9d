#!/usr/bin/env bash
# Start-up and closing of Menzar beside a window with exactly its widgets, font, icon, layout and
# first lines and none of its logic (bench/SameWidgetsWindow.cpp, the floor Menzar is held to), and
# beside a minimal Qt 6 Widgets program that only shows an empty window (bench/EmptyWindow.cpp;
# with one label it shows what the font system alone adds, a second reference), all built here, on
# a private X server (Xvfb), first without and then with a window manager (openbox).
#
# Instructions decide, since the shared machine's load does not change them: each program runs
# under callgrind from exec to exit (its first picture, a short settle, a close as a close button
# asks), and a close's own instructions are those from the close event on. Times and memory are
# watched from outside alike (bench/WindowWatch.cpp, built here): start-up is the time from
# launching a program until its window receives its first picture (the first flush of its backing
# store), resident memory is read at that moment; a close is the time from asking the window to
# close (WM_DELETE_WINDOW, as a close button does) until the process has ended, once a moment after
# the first picture and once after a few keys (a unit picked, a value typed). The runs alternate
# between the programs; the medians with their minimum and maximum, and Menzar's ratios to the
# same-widgets and the label window, are printed, the ones that have a goal beside it.
#
#   bench/startup.sh [program [runs [callgrind-runs]]]    defaults: build/menzar, 15 and 3 runs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar}")
runs=${2:-15}
callgrind_runs=${3:-3}
[[ -x "$program" ]] || { echo "startup: no program at $program (make build first)" >&2; exit 1; }

watch_pid="" openbox_pid=""
session_cleanup() {
  [[ -n "$watch_pid" ]] && kill "$watch_pid" 2>/dev/null || true
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null || true
}
# shellcheck source=../tests/xvfb-session.sh
source "$root/tests/xvfb-session.sh"
# No session bus for either program: without one, Qt autolaunches a bus through dbus-launch, a
# forked process that one run waits on and another does not, and that callgrind hung on.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# The baseline, optimised as the program's own build is, and the watcher.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC "$root/bench/EmptyWindow.cpp" $(pkg-config --cflags --libs Qt6Widgets) \
  -o "$work/empty_window"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 "$root/bench/WindowWatch.cpp" $(pkg-config --cflags --libs xcb xcb-damage) \
  -o "$work/window_watch"

# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -I"$root" "$root/bench/SameWidgetsWindow.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets) -o "$work/same_widgets_window"
# What Menzar shows first (its first family, that family's first unit at 1) and its images, for the
# same-widgets window.
convert=$(dirname "$program")/menzar-convert
mkdir -p "$work/same"
cp -r "$root/resources" "$work/same/"
"$convert" --list >"$work/same/families"
"$convert" --list "$(head -1 "$work/same/families")" >"$work/same/types"
"$convert" 1 "$(head -1 "$work/same/types")" >"$work/same/results"

# Every window's first picture, reported as it happens.
mkfifo "$work/paints"
stdbuf -oL "$work/window_watch" paints >"$work/paints" &
watch_pid=$!
exec 4<"$work/paints"
read -r -t 10 ready <&4 && [[ $ready == ready ]] || { echo "startup: the watcher did not start" >&2; exit 1; }

milliseconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'; }

# launch PROGRAM [ARGUMENT]: starts it and waits for its first picture; sets pid and window, and
# prints "<milliseconds to the first picture> <resident kB then>".
launch() {
  local start painter time
  rm -rf "$HOME/.config" "$HOME/Documents"
  start=$EPOCHREALTIME
  (cd "$root" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  while read -r -t "${paint_wait:-20}" painter window time <&4; do [[ $painter == "$pid" ]] && break; done
  [[ $painter == "$pid" ]] || { echo "startup: no picture from $*" >&2; exit 1; }
  echo "$(milliseconds "$start" "$time") $(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")"
}

# close_window: asks the launched program's window to close; prints the milliseconds until the
# process has ended.
# Without a window manager the request goes to the window directly; with one, the window manager's
# own close key sends it (a request from a third program is not always answered there).
ask_to_close() {
  if [[ -n "$openbox_pid" ]]; then
    xdotool key alt+F4
  else
    "$work/window_watch" close "$window"
  fi
}

# A request that finds the focus not yet on the window goes unanswered: it is made again every 3 s
# until the program has ended, a time that shows in the maximum.
close_window() {
  local asked reminder
  xdotool windowfocus "$window"
  asked=$EPOCHREALTIME
  ask_to_close
  (while sleep 3; do xdotool windowfocus "$window" 2>/dev/null; ask_to_close; done) &
  reminder=$!
  wait "$pid" || true
  milliseconds "$asked" "$EPOCHREALTIME"
  kill "$reminder" 2>/dev/null || true
}

# A few keys as a person would press them: in the unit list a letter picks a unit, Tab goes to the
# value, which gets a number. A moment later every key has been handled.
press_keys() {
  xdotool windowfocus "$window" key --delay 20 s Tab ctrl+a 2 5
  sleep 0.3
}

# One round of a program under the current window manager, into files named after it.
round() {
  local name=$1
  shift
  launch "$@" >>"$work/$name.start"
  sleep 0.3
  close_window >>"$work/$name.close"
  launch "$@" >/dev/null
  press_keys
  close_window >>"$work/$name.changed"
}

# One summary row from a file of numbers: "<median> <min> <max>" of the given column.
summary() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 }
    END { printf "%s %s %s\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
}

# report TITLE FILE-SUFFIX COLUMN UNIT DIVISOR [GOAL]: the four programs' medians and Menzar's
# ratios, the one to the same-widgets window beside its goal where it has one.
report() {
  local title=$1 suffix=$2 column=$3 unit=$4 divisor=$5 goal=${6:-} name
  printf '  %s, median (min to max):\n' "$title"
  for name in empty text same menzar; do
    summary "$work/$name.$suffix" "$column"
  done | awk -v unit="$unit" -v d="$divisor" -v goal="$goal" '
    BEGIN { split("empty window|window with one label|same-widgets window|menzar", names, "|") }
    { m[NR] = $1 / d; printf "    %-28s %10.1f %s (%.1f to %.1f)\n", names[NR], m[NR], unit, $2 / d, $3 / d }
    END {
      printf "    %-28s %10.3fx\n", "menzar / label window", m[4] / m[2]
      printf "    %-28s %10.3fx%s\n", "menzar / same-widgets window", m[4] / m[3],
        goal == "" ? "" : sprintf("   (goal <= %s)", goal)
    }'
}

# Runs every program `runs` times, interleaved, and reports.
measure() {
  local _
  rm -f "$work"/*.start "$work"/*.close "$work"/*.changed
  for _ in $(seq "$runs"); do
    round empty "$work/empty_window"
    round text "$work/empty_window" text
    round same "$work/same_widgets_window" "$work/same"
    round menzar "$program"
  done
  printf '%s, %d interleaved runs each (load average %s):\n' "$1" "$runs" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  report "start-up, launch to first picture" start 1 ms 1 1.02
  report "resident memory at the first picture" start 2 MiB 1024 1.02
  report "first close, asked to ended" close 1 ms 1
  report "close after keys, asked to ended" changed 1 ms 1
  instructions
}

# counted NAME PROGRAM [ARGUMENT]: one run under callgrind from exec to exit: the first picture, a
# short settle, a close. Adds "<whole run> <close>" in instructions to NAME.counted; the close is
# everything from Qt's handling of the close event on (a dump made there).
counted() {
  local name=$1 parts
  shift
  rm -f "$work"/callgrind.out.*
  paint_wait=300 launch valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out.%p" \
    '--dump-before=QGuiApplicationPrivate::processCloseEvent*' "$@" >/dev/null
  # Long enough under callgrind for what a start leaves queued after the first picture (the
  # accessibility bridge, the icon) to run before the close is asked.
  sleep 3
  close_window >/dev/null
  # The program's own parts, the one up to the close event first, then the close; a child it
  # forks (a session bus it starts, say) writes a file of its own, which is no part of it.
  parts=$(for file in "$work/callgrind.out.$pid"*; do
    awk '/^part:/ { part = $2 } /^summary:|^totals:/ { print part, $2; exit }' "$file"
  done | sort -n | cut -d' ' -f2)
  awk '{ total += $1; last = $1 } END { print total, last }' <<<"$parts" >>"$work/$name.counted"
}

# Each program counted `callgrind_runs` times, interleaved; medians and Menzar's ratios.
instructions() {
  local _
  rm -f "$work"/*.counted
  for _ in $(seq "$callgrind_runs"); do
    counted empty "$work/empty_window"
    counted text "$work/empty_window" text
    counted same "$work/same_widgets_window" "$work/same"
    counted menzar "$program"
  done
  report "instructions from exec to exit (callgrind, $callgrind_runs runs), millions" counted 1 M \
    1000000 1.02
  report "instructions of the close, millions" counted 2 M 1000000 1.05
}

measure "without a window manager"

cat >"$work/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>
XML
openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
measure "with openbox as the window manager"
