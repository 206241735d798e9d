#!/usr/bin/env bash
# Start-up and closing of Menzar beside a minimal Qt 6 Widgets program that only shows an empty
# window (bench/EmptyWindow.cpp, built here), on a private X server (Xvfb), first without and then
# with a window manager (openbox). The same minimal program with one label shows what the font
# system alone adds; it is the reference any window with words is measured against.
#
# Both programs are watched from outside alike (bench/WindowWatch.cpp, built here): start-up is
# the time from launching a program until its window receives its first picture (the first flush
# of its backing store), resident memory is read at that moment; a close is the time from asking
# the window to close (WM_DELETE_WINDOW, as a close button does) until the process has ended,
# once a moment after the first picture and once after a few keys (a unit picked, a value typed).
# The runs alternate between the programs; the medians with their minimum and maximum, and
# Menzar's ratios to the label window, are printed.
#
#   bench/startup.sh [program [runs]]    defaults: build/menzar, 15 runs of each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar}")
runs=${2:-15}
[[ -x "$program" ]] || { echo "startup: no program at $program (make build first)" >&2; exit 1; }

watch_pid="" openbox_pid=""
session_cleanup() {
  [[ -n "$watch_pid" ]] && kill "$watch_pid" 2>/dev/null || true
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null || true
}
# shellcheck source=../tests/xvfb-session.sh
source "$root/tests/xvfb-session.sh"

# The baseline, optimised as the program's own build is, and the watcher.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC "$root/bench/EmptyWindow.cpp" $(pkg-config --cflags --libs Qt6Widgets) \
  -o "$work/empty_window"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 "$root/bench/WindowWatch.cpp" $(pkg-config --cflags --libs xcb xcb-damage) \
  -o "$work/window_watch"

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
  while read -r -t 20 painter window time <&4; do [[ $painter == "$pid" ]] && break; done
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
  kill "$reminder"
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

# report TITLE FILE-SUFFIX COLUMN UNIT DIVISOR: the three programs' medians and Menzar's ratio.
report() {
  local title=$1 suffix=$2 column=$3 unit=$4 divisor=$5 name
  printf '  %s, median (min to max):\n' "$title"
  for name in empty text menzar; do
    summary "$work/$name.$suffix" "$column"
  done | awk -v unit="$unit" -v d="$divisor" '
    BEGIN { split("empty window|window with one label|menzar", names, "|") }
    { m[NR] = $1 / d; printf "    %-24s %8.1f %s (%.1f to %.1f)\n", names[NR], m[NR], unit, $2 / d, $3 / d }
    END { printf "    %-24s %8.2fx\n", "menzar / label window", m[3] / m[2] }'
}

# Runs every program `runs` times, interleaved, and reports.
measure() {
  local _
  rm -f "$work"/*.start "$work"/*.close "$work"/*.changed
  for _ in $(seq "$runs"); do
    round empty "$work/empty_window"
    round text "$work/empty_window" text
    round menzar "$program"
  done
  printf '%s, %d interleaved runs each (load average %s):\n' "$1" "$runs" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
  report "start-up, launch to first picture" start 1 ms 1
  report "resident memory at the first picture" start 2 MiB 1024
  report "first close, asked to ended" close 1 ms 1
  report "close after keys, asked to ended" changed 1 ms 1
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
