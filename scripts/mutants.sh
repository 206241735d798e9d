#!/usr/bin/env bash
# Puts each realistic fault of tests/mutants/ into a clean copy of the committed tree, builds, and
# runs the tests the fault names: each must make one of them fail ("killed"). Reports every fault
# that no test kills.
#
#   scripts/mutants.sh [PATCH...]    (default: every tests/mutants/*.patch)
#
# A patch is a diff against the tree, after header lines that name the test programs (ctest
# names) that must kill it, and where they run:
#   # tests: test_utf16_text test_registry_hive
#   # windows          (only for Windows code: built with MinGW-w64, the tests run under Wine)
#
# The copy (a repository of its own, build-mutants/src) and its build trees are kept between runs,
# so that a patch rebuilds only what it touches, through the compiler cache. Before any patch the
# named tests run on the clean copy and must pass. Exit status 0 when every patch is killed; 1 when
# one survives, does not apply or does not build; 2 when the clean copy fails its tests.
# The Makefile's target `mutants` passes the configure options in CONFIG and WINDOWS.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
work="$repo/build-mutants"
src="$work/src"
logs="$work/logs"
jobs="${JOBS:-$(nproc)}"
read -r -a config <<<"${CONFIG:--DCMAKE_BUILD_TYPE=RelWithDebInfo}"
read -r -a windows_config <<<"${WINDOWS:--DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake}"
started=$SECONDS

patches=()
for patch in "$@"; do patches+=("$(realpath "$patch")"); done # git applies them from the copy
[[ ${#patches[@]} -gt 0 ]] || patches=("$repo"/tests/mutants/*.patch)

platform_of() { if grep -qx '# windows' "$1"; then echo windows; else echo linux; fi; }
tests_of() { sed -n 's/^# tests: *//p' "$1" | head -n 1; }
build_dir() { if [[ $1 == windows ]]; then echo "$src/build-windows"; else echo "$src/build"; fi; }

# The committed tree, with only the files that changed since the last run rewritten.
rm -rf "$logs" && mkdir -p "$logs"
[[ -d "$src/.git" ]] || git init -q "$src"
git -C "$src" fetch -q --no-tags "$repo" HEAD
git -C "$src" checkout -q -f --detach FETCH_HEAD
git -C "$src" clean -q -fd # the build trees are ignored, so they stay
export CCACHE_BASEDIR="$src" CCACHE_NOHASHDIR=1

# The tests of each platform that any patch names, as targets and as one ctest pattern.
declare -A platform_tests=()
for patch in "${patches[@]}"; do
  names=$(tests_of "$patch")
  if [[ -z "$names" ]]; then
    echo "mutants: $(basename "$patch") names no tests ('# tests: NAME...')" >&2
    exit 1
  fi
  platform_tests[$(platform_of "$patch")]+=" $names"
done

configure() {
  if [[ $1 == windows ]]; then
    "$repo/scripts/configure.sh" "$src" "$(build_dir windows)" "${config[@]}" "${windows_config[@]}" \
      -DMENZAR_WERROR=ON
  else
    "$repo/scripts/configure.sh" "$src" "$(build_dir linux)" "${config[@]}" -DMENZAR_GUI=ON \
      -DMENZAR_TESTS=ON -DMENZAR_WERROR=ON
  fi
}

# The named tests' programs; a test that runs no program of its own (package_lintian runs a
# script on the package of the whole tree) needs everything built.
build() { # platform test...
  local platform=$1
  shift
  local dir targets=("$@") known
  dir=$(build_dir "$platform")
  known=$(ninja -C "$dir" -t targets all 2>/dev/null | sed 's/:.*//')
  for test in "$@"; do
    grep -qxF "$test" <<<"$known" || { targets=(all); break; }
  done
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
}

run_tests() { # platform test...
  local platform=$1
  shift
  local pattern
  pattern="^($(IFS='|'; echo "$*"))\$"
  local ctest=(ctest --test-dir "$(build_dir "$platform")" -R "$pattern" --no-tests=error
               --timeout 300 -j "$jobs" --output-on-failure)
  if [[ $platform == windows ]]; then
    "$src/scripts/wine-session.sh" "${ctest[@]}"
  else
    "${ctest[@]}"
  fi
}

for platform in "${!platform_tests[@]}"; do
  read -r -a names <<<"${platform_tests[$platform]}"
  mapfile -t names < <(printf '%s\n' "${names[@]}" | sort -u)
  log="$logs/clean-$platform.log"
  if ! { configure "$platform" && build "$platform" "${names[@]}" &&
         run_tests "$platform" "${names[@]}"; } >"$log" 2>&1; then
    echo "mutants: the clean tree does not build or pass ${names[*]} ($platform); see $log" >&2
    exit 2
  fi
done

killed=0
survived=0
broken=0
for patch in "${patches[@]}"; do
  name=$(basename "$patch" .patch)
  platform=$(platform_of "$patch")
  read -r -a names <<<"$(tests_of "$patch")"
  log="$logs/$name.log"
  patch_started=$SECONDS
  if ! git -C "$src" apply --check "$patch" >"$log" 2>&1; then
    result="does not apply"
    broken=$((broken + 1))
  else
    git -C "$src" apply "$patch"
    if ! build "$platform" "${names[@]}" >>"$log" 2>&1; then
      result="does not build"
      broken=$((broken + 1))
    elif run_tests "$platform" "${names[@]}" >>"$log" 2>&1; then
      result="SURVIVED"
      survived=$((survived + 1))
    else
      result="killed"
      killed=$((killed + 1))
    fi
    git -C "$src" reset -q --hard
    git -C "$src" clean -q -fd
  fi
  printf '%-15s %s (%s: %s; %ds)\n' "$result" "$name" "$platform" "${names[*]}" \
    $((SECONDS - patch_started))
done

elapsed=$((SECONDS - started))
printf 'mutants: %d patches, %d killed, %d survived, %d not applied or not built, in %dm%02ds\n' \
  "${#patches[@]}" "$killed" "$survived" "$broken" $((elapsed / 60)) $((elapsed % 60))
[[ $survived -eq 0 && $broken -eq 0 ]]
