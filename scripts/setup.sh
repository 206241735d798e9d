#!/usr/bin/env bash
# Installs the Debian packages Menzar needs, and only those that are missing, so that a fresh
# machine and a prepared one both end up ready. This is the one place that lists them.
#
#   scripts/setup.sh run     what building and running the program need (`make run`)
#   scripts/setup.sh [test]  that and what the tests, benchmarks, checks and package need
#
# Then, for the tests, it generates the German locale if it is missing.
set -euo pipefail

run_packages=(
  build-essential cmake make ninja-build pkg-config
  libicu-dev qt6-base-dev libgl-dev libxcb1-dev
)
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # The fuzz targets: clang 16 is the first whose C++20 ranges read Debian 12's libstdc++.
  clang-16 libclang-rt-16-dev ccache
  xvfb openbox xdotool x11-utils imagemagick
  # bench/startup.sh watches for a window's first picture through the X server's Damage extension.
  libxcb-damage0-dev
  # It counts the instructions of a start and a close (callgrind), which the shared machine's
  # load does not change as it does times.
  valgrind
  dpkg-dev lintian appstream
  units locales python3 time
  # The completions test drives the generated completions through each shell's own machinery.
  zsh fish
  # The desktop search service's tests: a private session bus, gdbus for calls by hand, and the
  # clipboard helper of X sessions. The interface files it follows are read from gnome-shell-common
  # and libkf5runner5, which are not installed.
  dbus-daemon libglib2.0-bin xclip
  # KDE's own runner framework, the client of the runner's test (Qt 5, about 150 packages).
  libkf5runner-dev
  # The Windows build: cross compiler, icon tool, Wine to run its tests, zip and wixl for
  # its packages (msitools to read the installer back).
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 icoutils wine64 zip wixl msitools
)

set_name="${1:-test}"
case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [run|test]" >&2; exit 2 ;;
esac

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number-marks test reads the user's regional marks under a German locale, whose marks differ
# from the fixed ones. The locale is listed in /etc/locale.gen, so that a later locale-gen keeps it.
# Without it only that test is skipped: a failure here is reported and the set-up goes on.
test_locale="de_DE.UTF-8"
generate_locale() {
  local line="$1 UTF-8"
  "${sudo[@]}" touch /etc/locale.gen
  if ! grep -qxF "$line" /etc/locale.gen; then
    "${sudo[@]}" sed -i "s/^# *\($line\)\$/\1/" /etc/locale.gen
    grep -qxF "$line" /etc/locale.gen || echo "$line" | "${sudo[@]}" tee -a /etc/locale.gen > /dev/null
  fi
  "${sudo[@]}" locale-gen > /dev/null
}
if [[ "$set_name" == test ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "setup: generating the locale $test_locale"
  generate_locale "$test_locale" ||
    echo "setup: could not generate $test_locale; the number-marks test will be skipped" >&2
fi
