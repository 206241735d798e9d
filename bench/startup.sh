#!/usr/bin/env bash
# Start-up of Menzar beside a minimal Qt 6 Widgets program that only shows an empty window
# (bench/EmptyWindow.cpp, built here): the time from launching each program until its window is
# mapped on a private X server (Xvfb), and its resident memory at that moment. The same minimal
# program with one label shows what the font system alone adds; it is the reference any window
# with words is measured against. The runs alternate between the programs; the medians with
# their minimum and maximum, and Menzar's ratios to both baselines, are printed.
#
#   bench/startup.sh [program [runs]]    defaults: build/menzar, 15 runs of each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar}")
runs=${2:-15}
[[ -x "$program" ]] || { echo "startup: no program at $program (make build first)" >&2; exit 1; }

xev_pid=""
session_cleanup() { [[ -n "$xev_pid" ]] && kill "$xev_pid" 2>/dev/null || true; }
# shellcheck source=../tests/xvfb-session.sh
source "$root/tests/xvfb-session.sh"

# The baseline, optimised as the program's own build is.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC "$root/bench/EmptyWindow.cpp" $(pkg-config --cflags --libs Qt6Widgets) \
  -o "$work/empty_window"

# Every window mapped on the screen, reported as it happens.
mkfifo "$work/maps"
stdbuf -oL xev -root -event substructure >"$work/maps" &
xev_pid=$!
exec 4<"$work/maps"
sleep 0.5

# run PROGRAM [ARGUMENT]: prints "<milliseconds to the map> <resident kB then>".
run() {
  local start line pid rss
  rm -rf "$HOME/.config" "$HOME/Documents"
  start=$EPOCHREALTIME
  (cd "$root" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  while read -r line <&4; do [[ $line == MapNotify* ]] && break; done
  local mapped=$EPOCHREALTIME
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid" && wait "$pid" 2>/dev/null || true
  awk -v a="$start" -v b="$mapped" -v r="$rss" 'BEGIN { printf "%.1f %d\n", (b - a) * 1000, r }'
}

for _ in $(seq "$runs"); do
  run "$work/empty_window" >>"$work/empty"
  run "$work/empty_window" text >>"$work/text"
  run "$program" >>"$work/menzar"
done

# One program's runs summarised: "<median> <min> <max>" of milliseconds, then of kB.
summary() {
  local column
  for column in 1 2; do
    cut -d' ' -f"$column" "$1" | sort -n | awk '{ v[NR] = $1 }
      END { printf "%s %s %s ", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[1], v[NR] }'
  done
  echo
}
{ summary "$work/empty"; summary "$work/text"; summary "$work/menzar"; } | awk -v n="$runs" '
  { for (i = 1; i <= 6; ++i) v[NR, i] = $i }
  function row(name, r) {
    printf "  %-24s %7.1f ms (%6.1f to %6.1f)   %6.1f MiB (%5.1f to %5.1f)\n", name,
      v[r, 1], v[r, 2], v[r, 3], v[r, 4] / 1024, v[r, 5] / 1024, v[r, 6] / 1024
  }
  END {
    printf "start-up over %d interleaved runs each, launch to window mapped: median (min to max)\n", n
    row("empty window", 1)
    row("window with one label", 2)
    row("menzar", 3)
    printf "  %-24s %7.2fx time                    %6.2fx memory\n", "menzar / label window",
      v[3, 1] / v[2, 1], v[3, 4] / v[2, 4]
    printf "  %-24s %7.2fx time                    %6.2fx memory\n", "menzar / empty window",
      v[3, 1] / v[1, 1], v[3, 4] / v[1, 4]
  }'
