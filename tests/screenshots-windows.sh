#!/usr/bin/env bash
# Runs the Windows program as a person would, under Wine on a private X server, and saves
# screenshots of what they see: the first start, a result clicked, text that is not a number with
# its tint and tooltip, the family box completing typed text, the find line (Ctrl+F) listing a
# query's units and the query applied, the window at its narrowest (300 pixels) and the error box
# of a settings failure at start.
#
#   tests/screenshots-windows.sh [program [folder]]
#     defaults: build-windows/menzar.exe, build-windows/screenshots
#
# Runs in a throw-away Wine prefix (scripts/wine-session.sh), so no one's settings are touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${WINEPREFIX:-}" ]]; then exec "$root/scripts/wine-session.sh" "$0" "$@"; fi
program=$(realpath "${1:-$root/build-windows/menzar.exe}")
shots=$(mkdir -p "${2:-$root/build-windows/screenshots}" && cd "${2:-$root/build-windows/screenshots}" && pwd)
[[ -f "$program" ]] || { echo "screenshots: no program at $program (make windows first)" >&2; exit 1; }
wine=/usr/lib/wine/wine64
settings='HKCU\Software\Korvane\menzar'

menzar_pid=""
start() {
  (cd "$root" && exec "$wine" "$program") >/dev/null 2>&1 &
  menzar_pid=$!
}
stop() {
  kill "$menzar_pid" 2>/dev/null && wait "$menzar_pid" 2>/dev/null || true
  menzar_pid=""
}
trap stop EXIT

# The shown window whose title matches.
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
shoot() {
  sleep 0.5 # the last repaint
  import -window root "$shots/$1.png"
  echo "screenshots: $shots/$1.png"
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
setting() { "$wine" reg add "$settings\\$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1; }

start
form=$(window '^Menzar 1.1.1.0$')
shoot 1-first-start
click "$form" 260 169 # the line 43560 SquareFeet of the results (client pixels)
shoot 2-result-clicked
click "$form" 300 50 # the value box
xdotool key ctrl+a
xdotool type --delay 80 "abc"
xdotool mousemove --window "$form" 300 52
sleep 1.5 # the tooltip's delay
shoot 3-not-a-number
click "$form" 60 50
xdotool key ctrl+a BackSpace
xdotool type --delay 80 "tem"
shoot 4-family-completed
xdotool key ctrl+f
xdotool type --delay 80 "6 ft in m"
shoot 5-find-line
xdotool key Return
shoot 6-find-applied
stop

setting Form1 Width REG_DWORD 300
start
window '^Menzar 1.1.1.0$' >/dev/null
shoot 7-narrowest
stop

setting Settings ConvValue REG_DWORD 5
start
window '^Menzar$' >/dev/null
shoot 8-error-box
