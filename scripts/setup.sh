#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Menzar need, and only those
# that are missing, so that a fresh machine and a prepared one both end up ready.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libicu-dev qt6-base-dev libgl-dev
  clang libclang-rt-14-dev ccache
  xvfb xdotool x11-utils imagemagick
  # The Windows build: cross compiler, icon tool, Wine to run its tests, a window manager for
  # its frames, zip for its package.
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 icoutils wine64 openbox zip
)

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
