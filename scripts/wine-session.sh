#!/usr/bin/env bash
# Runs a command in a throw-away Wine session: a private X server (Xvfb, with openbox, so windows
# get a real frame), a fresh Wine prefix made once for the whole command, and a temporary home, so
# neither the user's Wine nor the user's settings are read or changed. Everything goes at the end.
#   scripts/wine-session.sh <command> [args...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tests/xvfb-session.sh"

export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEARCH=win64
# The prefix takes its user locale from these; a fixed one (English, United States) gives every run
# the same regional settings, whatever the caller's are.
unset LC_ALL LC_COLLATE LC_NUMERIC LC_CTYPE LC_MESSAGES
export LANG=C.UTF-8
# No Mono or Gecko installers: nothing here needs them, and they cannot be fetched.
export WINEDLLOVERRIDES="mscoree,mshtml="
session_cleanup() {
  WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
}
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# One server for the whole command, so that programs started at once never race to start it;
# the prefix's background programs start with it here, their output going to the log rather than
# to a pipe of the command that would then never see its end.
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p >"$work/wineserver.log" 2>&1
/usr/lib/wine/wine64 wineboot --init >"$work/wineboot.log" 2>&1 </dev/null
"$@"
