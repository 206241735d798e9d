#!/usr/bin/env bash
# Start-up of Menzar beside a minimal Qt 6 Widgets program that only shows an empty window
# (bench/EmptyWindow.cpp, built here): the time from launching each program until its window is
# mapped on a private X server (Xvfb), and its resident memory at that moment. The same minimal
# program with one line of text shows what the font system alone adds. The runs alternate between
# the programs; the medians and Menzar's ratios to both baselines are printed.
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

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The medians of one program's runs: "<ms> <kB>".
medians() { echo "$(cut -d' ' -f1 "$1" | median) $(cut -d' ' -f2 "$1" | median)"; }
{ medians "$work/empty"; medians "$work/text"; medians "$work/menzar"; } | awk -v n="$runs" '
  { ms[NR] = $1; kb[NR] = $2 }
  END {
    printf "startup medians over %d runs each, launch to window mapped:\n", n
    printf "  %-22s %8.1f ms  %6.1f MiB resident\n", "empty window", ms[1], kb[1] / 1024
    printf "  %-22s %8.1f ms  %6.1f MiB resident\n", "empty window with text", ms[2], kb[2] / 1024
    printf "  %-22s %8.1f ms  %6.1f MiB resident\n", "menzar", ms[3], kb[3] / 1024
    printf "  %-22s %8.2fx     %6.2fx\n", "menzar / empty", ms[3] / ms[1], kb[3] / kb[1]
    printf "  %-22s %8.2fx     %6.2fx\n", "menzar / with text", ms[3] / ms[2], kb[3] / kb[2]
  }'
