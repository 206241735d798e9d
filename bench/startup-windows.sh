#!/usr/bin/env bash
# Start-up of the Windows window under Wine with a long saved value: for each length, the value
# "1" followed by zeros is saved in the program's settings key, and the time from launching
# menzar.exe until its window is visible is printed (the median of the runs, with the minimum and
# maximum) beside the same time of a window that holds only the system's edit box with that text
# (bench/BareEditWindow.cpp, built here): what the edit control alone costs under Wine, and the
# ratio of the two medians beside its goal. A window that does not appear within a minute counts
# as 60000 ms. Then the number of libraries each process has loaded by the time its window shows
# (Wine's own log of loaded libraries, the desktop process's left out).
#
#   bench/startup-windows.sh [program [runs [lengths...]]]
#       defaults: build-windows/menzar.exe, 3 runs, lengths 1 30000 1000000
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build-windows/menzar.exe}")
runs=${2:-3}
lengths=("${@:3}")
[[ ${#lengths[@]} -gt 0 ]] || lengths=(1 30000 1000000)
[[ -f "$program" ]] || { echo "startup-windows: no program at $program (make windows first)" >&2; exit 1; }
# A private Wine prefix and X server, made once for all runs.
[[ -n "${WINEPREFIX:-}" ]] || exec "$root/scripts/wine-session.sh" "$0" "$program" "$runs" "${lengths[@]}"

wine=/usr/lib/wine/wine64
baseline="$WINEPREFIX/drive_c/bare_edit_window.exe"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -municode -mwindows -static \
  "$root/bench/BareEditWindow.cpp" -o "$baseline"
reg_file="$WINEPREFIX/drive_c/value.reg"
title="Menzar $(sed -n '/^project/s/.*VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"

# save_value LENGTH: the saved value becomes "1" and LENGTH-1 zeros.
save_value() {
  { printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Korvane\\menzar\\Settings]\r\n'
    printf '"ConvFamily"=dword:00000000\r\n"ConvValue"="1'
    head -c $(($1 - 1)) /dev/zero | tr '\0' '0'
    printf '"\r\n'; } >"$reg_file"
  "$wine" regedit /S 'C:\value.reg' >/dev/null 2>&1
}

# run TITLE PROGRAM [ARGUMENT]: milliseconds from the start until the window TITLE is visible.
# Wine's log (WINEDEBUG) goes to $log.
log=/dev/null
run() {
  local title=$1 start pid elapsed=60000
  start=$EPOCHREALTIME
  "$wine" "${@:2}" >/dev/null 2>"$log" &
  pid=$!
  for _ in $(seq 1200); do
    if xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
      elapsed=$(( (${EPOCHREALTIME/./} - ${start/./}) / 1000 ))
      break
    fi
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$elapsed"
}

# summary TIMES...: "median min max".
summary() {
  local sorted
  mapfile -t sorted < <(printf '%s\n' "$@" | sort -n)
  echo "${sorted[$(( ${#sorted[@]} / 2 ))]} ${sorted[0]} ${sorted[-1]}"
}

# libraries TITLE PROGRAM [ARGUMENT]: the libraries the program's own process has loaded when its
# window shows, the program itself among them.
libraries() {
  local name
  name=$(basename "$2")
  log="$WINEPREFIX/drive_c/loaddll.log"
  WINEDEBUG=+pid,+loaddll run "$@" >/dev/null
  log=/dev/null
  # Each line begins with the process's number; the program's process loaded the program first.
  awk -F: -v name="$name" '/ Loaded / && !pid && index(tolower($0), tolower(name)) { pid = $1 }
                           / Loaded / && pid && $1 == pid { n++ }
                           END { print n + 0 }' "$WINEPREFIX/drive_c/loaddll.log"
}

printf '%-12s %-24s %-24s %s\n' characters "menzar.exe ms (min max)" "bare edit ms (min max)" \
  "ratio (goal <= 1.3)"
for length in "${lengths[@]}"; do
  menzar=() bare=()
  for _ in $(seq "$runs"); do
    save_value "$length"
    menzar+=("$(run "$title" "$program")")
    bare+=("$(run "Bare edit" "$baseline" "$length")")
  done
  menzar_summary=$(summary "${menzar[@]}")
  bare_summary=$(summary "${bare[@]}")
  printf '%-12s %-24s %-24s %.2f\n' "$length" "$menzar_summary" "$bare_summary" \
    "$(awk -v a="${menzar_summary%% *}" -v b="${bare_summary%% *}" 'BEGIN { print a / b }')"
done
save_value 1
echo "libraries loaded when the window shows: menzar.exe $(libraries "$title" "$program")," \
  "bare edit $(libraries "Bare edit" "$baseline" 1)"
