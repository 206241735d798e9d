#!/usr/bin/env bash
# lintian -I --pedantic on the three packages: every tag it reports must be one the README
# explains, each on the file it is about.
#
#   tests/program/lintian.sh PACKAGE_DIR VERSION
set -euo pipefail
dir=$1 version=$2
explained=(
  # The compiler's identification, which CPack's plain strip keeps.
  '^I: menzar(-convert|-search)?: binary-has-unneeded-section \.comment \[usr/bin/menzar(-convert|-search)?\]$'
  # The help page, where the window's menu entry starts it.
  '^I: menzar: package-contains-documentation-outside-usr-share-doc \[usr/share/menzar/Help/index\.htm\]$'
  # Unit symbols and abbreviations of the name table (nam: the nautical mile).
  '^I: menzar(-convert|-search)?: spelling-error-in-binary [^ ]+ [^ ]+ \[usr/bin/menzar(-convert|-search)?\]$'
)
tags=$(lintian -I --pedantic "$dir"/menzar{,-convert,-search}_"$version"_amd64.deb 2>/dev/null |
  grep -E '^[EWIPXCNO]: ' || true)
unexplained=$(grep -Ev -f <(printf '%s\n' "${explained[@]}") <<<"$tags" || true)
if [[ -n "$unexplained" ]]; then
  echo "lintian tags the README does not explain:"
  echo "$unexplained"
  exit 1
fi
echo "${tags:-no tags}"
