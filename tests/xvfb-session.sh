# Sourced by the scripts that run Menzar on a private X server (tests/screenshots.sh,
# bench/startup.sh, tests/window/qt/WindowManagerTest.sh): makes a work folder, starts Xvfb on a
# display number of its own (the caller's `xvfb_screen` when set, else 1024x768x24), and gives
# the program a temporary home so the user's own settings are neither read nor changed. When the
# server cannot start, the script ends with the caller's `xvfb_failure_status` (else 1). On exit
# the caller's `session_cleanup` (if defined) runs, then the server stops and the folder goes.
work=$(mktemp -d)
xvfb_pid=""
end_session() {
  declare -F session_cleanup >/dev/null && session_cleanup
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap end_session EXIT

Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
if [[ ! -s "$work/display" ]]; then
  echo "xvfb-session: Xvfb could not start: $(tail -3 "$work/xvfb.log" 2>/dev/null)" >&2
  exit "${xvfb_failure_status:-1}"
fi
export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
