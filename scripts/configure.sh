#!/usr/bin/env bash
# CMake's configure step, quiet but for warnings and errors. A build tree first made by another
# generator (`-G NAME` among the options) starts afresh, since CMake refuses to switch; its
# compiled objects stay in the compiler cache.
#
#   scripts/configure.sh SOURCE BUILD OPTION...
set -euo pipefail
src=$1 build=$2
shift 2
options=("$@")
for ((i = 0; i + 1 < ${#options[@]}; i++)); do
  [[ ${options[i]} == -G ]] || continue
  made_by=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
  [[ -z "$made_by" || "$made_by" == "${options[i + 1]}" ]] ||
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
done
cmake -S "$src" -B "$build" "${options[@]}" >/dev/null
