#!/usr/bin/env bash
# Installs the Debian packages Menzar needs, and only those that are missing, so that a fresh
# machine and a prepared one both end up ready. This is the one place that lists them.
#
#   scripts/setup.sh run     what building and running the program need (`make run`)
#   scripts/setup.sh [test]  that and what the tests, benchmarks, checks and package need
set -euo pipefail

run_packages=(
  build-essential cmake make pkg-config
  libicu-dev qt6-base-dev libgl-dev
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev ccache
  xvfb openbox xdotool x11-utils imagemagick
  dpkg-dev lintian appstream
  units
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
