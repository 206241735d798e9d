#!/usr/bin/env bash
# Runs Menzar as a person would, on a private X server (Xvfb), and saves screenshots of what they
# see: the first start, Temperature at -40 with a result clicked, the Euro family, a window at its
# narrowest (300 pixels), and the error box of a settings failure at start-up.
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

work=$(mktemp -d)
xvfb_pid="" menzar_pid=""
cleanup() {
  [[ -n "$menzar_pid" ]] && kill "$menzar_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own, chosen by the server.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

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

xdotool windowsize "$form" 292 400 # 300 pixels wide with the designed frame
shoot 04-narrow-300 "$form"
stop

# A settings entry of the wrong kind: the start-up shows one error box and goes on.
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
