#!/usr/bin/env bash
# Runs Menzar as a person would, on a private X server (Xvfb), and saves screenshots of what they
# see: the first start, Temperature at -40 with a result clicked, the Euro family, a window at its
# narrowest (300 pixels), the error box of a settings failure at start-up, and Pressure with the
# More units button pressed and released again.
#
#   tests/screenshots.sh [program [folder]]    defaults: build/menzar, build/screenshots
#
# Started from the repository's root, so that the Help page is found as in `make run`. The
# program gets a temporary home, so the user's own settings are neither read nor changed. Each
# picture has the window's title written under it (Xvfb draws no title bars).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/menzar}")
shots=$(mkdir -p "${2:-$root/build/screenshots}" && cd "${2:-$root/build/screenshots}" && pwd)
magick=/usr/bin/convert
[[ -x "$program" ]] || { echo "screenshots: no program at $program (make build first)" >&2; exit 1; }

menzar_pid=""
session_cleanup() { [[ -n "$menzar_pid" ]] && kill "$menzar_pid" 2>/dev/null || true; }
# shellcheck source=xvfb-session.sh
source "$root/tests/xvfb-session.sh"

start() {
  (cd "$root" && exec "$program") >>"$work/menzar.log" 2>&1 &
  menzar_pid=$!
}

stop() {
  kill "$menzar_pid" && wait "$menzar_pid" 2>/dev/null || true
  menzar_pid=""
}

# The window whose title matches, once it is mapped.
window() { xdotool search --sync --onlyvisible --name "$1" | head -1; }

# shoot NAME WINDOW: the window's picture, its title written beneath.
shoot() {
  local name=$1 id=$2 title
  title=$(xdotool getwindowname "$id")
  sleep 0.4 # the last repaint
  import -window "$id" "$work/raw.png"
  "$magick" "$work/raw.png" -background '#d8d8d8' -gravity south -splice 0x20 \
    -font DejaVu-Sans -pointsize 12 -fill black -annotate +0+3 "window title: $title" \
    "$shots/$name.png"
  echo "screenshots: $shots/$name.png ($title)"
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Replaces the text of the box under (x, y) of the window by the typed text.
retype() { click "$1" "$2" "$3"; xdotool key --clearmodifiers ctrl+a BackSpace; xdotool type --delay 30 -- "$4"; }

start
form=$(window '^Menzar 1')
shoot 01-first-start "$form"

retype "$form" 60 50 "temp"        # the family box completes to Temperature
retype "$form" 250 50 "-40"        # the value box
click "$form" 260 92               # the second result line: -40 Fahrenheit
shoot 02-temperature-minus-40 "$form"

retype "$form" 60 50 "Euro"
retype "$form" 250 50 "100"
shoot 03-euro "$form"

# More units (Alt+U) on Pressure: hPa and mbar join its units, Force and others the families.
retype "$form" 60 50 "pres"
xdotool key --window "$form" alt+u
shoot 07-more-units-on "$form"
xdotool key --window "$form" alt+u
shoot 08-more-units-off "$form"

xdotool windowsize "$form" 292 400 # 300 pixels wide with the designed frame
shoot 04-narrow-300 "$form"
stop

# A settings entry of the wrong kind: the start-up shows one error box and goes on.
mkdir -p "$XDG_CONFIG_HOME/Korvane"
cat >"$XDG_CONFIG_HOME/Korvane/registry.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Korvane\menzar\Settings]
"ConvValue"=dword:00000007
REG
start
box=$(window '^Menzar$')            # shown while the window is being shown, before it appears
shoot 05-error-box "$box"
xdotool mousemove --window "$box" 20 20 key Return # keys go to the window under the pointer
form=$(window '^Menzar 1')
shoot 06-after-error-box "$form"
stop
