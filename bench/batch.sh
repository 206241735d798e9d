#!/usr/bin/env bash
# Batch mode against separate calls: 10 000 queries answered by one `menzar-convert -`, beside the
# same queries as separate processes, as a script without batch mode would run them. The separate
# calls are timed on every 20th query (500 processes) and scaled to 10 000; the ratio must stay
# below a tenth.
#
#   bench/batch.sh [program]    default: build/menzar-convert
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar-convert}")
[[ -x "$program" ]] || { echo "batch: no program at $program (make build first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A mix of the query forms: words, glued values, symbols, descriptions, an everyday unit.
# Each line's VALUE is its number.
queries=("ft to m" "°F in °C" "acre in sq ft" "kW -> HP" "EUR to DEM" "gal to L" "psi to kPa"
         "mph to km/h" "Acres to SquareFeet" "Tons to kW")
for i in $(seq 0 9999); do
  echo "$i ${queries[i % ${#queries[@]}]}"
done >"$work/queries"

now() { local t=$EPOCHREALTIME; echo "${t/./}"; }

start=$(now)
"$program" - <"$work/queries" >"$work/answers" || true
batch=$(($(now) - start))
[[ $(wc -l <"$work/answers") == 10000 ]] || { echo "batch: not one answer per query" >&2; exit 1; }
! grep -q '^error:' "$work/answers" || { echo "batch: a query failed" >&2; exit 1; }

start=$(now)
while IFS= read -r query; do
  "$program" "$query" >/dev/null
done < <(awk 'NR % 20 == 1' "$work/queries")
separate=$((($(now) - start) * 20))

awk -v b="$batch" -v s="$separate" 'BEGIN {
  printf "10 000 queries (separate calls: 500 timed, scaled by 20):\n"
  printf "  %-22s %9.1f ms\n", "menzar-convert -", b / 1000
  printf "  %-22s %9.1f ms\n", "10 000 separate calls", s / 1000
  printf "  %-22s %9.4f (must stay below 0.1)\n", "batch / separate", b / s
  exit (b / s < 0.1) ? 0 : 1
}'
