#!/usr/bin/env bash
# One conversion from the command line: menzar-convert beside GNU units doing the same conversion
# (one acre in square feet), each started as a fresh process and waited for, as a script does. The
# runs alternate between the two programs; the median wall time of each and their ratio are printed.
#
#   bench/cli.sh [program [runs]]    defaults: build/menzar-convert, 200 runs of each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar-convert}")
runs=${2:-200}
[[ -x "$program" ]] || { echo "cli: no program at $program (make build first)" >&2; exit 1; }
command -v units >/dev/null || { echo "cli: GNU units is missing (scripts/setup.sh installs it)" >&2; exit 1; }

menzar=("$program" 1 Acres SquareFeet)
gnu_units=(units -t '1 acre' 'ft^2')
# The same conversion, or the comparison means nothing.
[[ $("${menzar[@]}") == "1 Acres = 43560 SquareFeet" && $("${gnu_units[@]}") == 43560 ]] ||
  { echo "cli: the two programs disagree on one acre" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run PROGRAM ARGUMENT...: prints the microseconds from its start to its end.
run() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

for _ in $(seq "$runs"); do
  run "${menzar[@]}" >>"$work/menzar"
  run "${gnu_units[@]}" >>"$work/units"
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
awk -v n="$runs" -v m="$(median "$work/menzar")" -v u="$(median "$work/units")" \
  -v locale="${LC_ALL:-${LC_COLLATE:-${LANG:-C}}}" '
  BEGIN {
    printf "one conversion per process, medians over %d runs each (locale %s):\n", n, locale
    printf "  %-16s %7.2f ms\n", "menzar-convert", m / 1000
    printf "  %-16s %7.2f ms\n", "GNU units", u / 1000
    printf "  %-16s %7.2fx\n", "menzar / units", m / u
  }'
