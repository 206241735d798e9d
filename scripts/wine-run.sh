#!/usr/bin/env bash
# Runs a Windows program under Wine, in the private prefix of the session that
# scripts/wine-session.sh made; ctest starts every Windows test program through this script.
set -euo pipefail
: "${WINEPREFIX:?run under scripts/wine-session.sh, which makes a private Wine prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
exec /usr/lib/wine/wine64 "$@"
