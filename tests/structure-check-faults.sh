#!/usr/bin/env bash
# The structure check names what breaks the layers: run on a small tree with one wrong
# include and one wrong link it fails and names both files and lines; the same tree
# without them passes.
set -euo pipefail
check="$(dirname "$0")/structure-check.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/database" "$tree/src/console" "$tree/datatool"
printf '%s\n' '#include "database/Season.h"' '' '#include "console/Console.h"' \
  >"$tree/src/database/Season.cpp"
printf '%s\n' '#include <vector>' '#include "core/RecordFile.h"' >"$tree/src/console/Console.cpp"
printf '%s\n' '#include "Local.h"' '#include "reports/Lines.h"' >"$tree/datatool/Tool.cpp"
printf '%s\n' '# the database' 'gs_library(gs_database gs_core' '           gs_console)' \
  >"$tree/src/database/CMakeLists.txt"
printf '%s\n' 'gs_library(gs_console gs_core)' >"$tree/src/console/CMakeLists.txt"

fail() {
  echo "$1"
  echo "$output"
  exit 1
}

if output=$(bash "$check" "$tree"); then fail "a tree that breaks the layers passed"; fi
grep -qF 'src/database/Season.cpp:3: includes "console/Console.h"' <<<"$output" ||
  fail "the wrong include is not named with its line"
grep -qF 'src/database/CMakeLists.txt:2: gs_database links gs_console' <<<"$output" ||
  fail "the wrong link is not named with its line"
[ "$(grep -c 'includes\|links' <<<"$output")" -eq 2 ] || fail "more than the two faults named"

sed -i '3d' "$tree/src/database/Season.cpp"
printf '%s\n' 'gs_library(gs_database gs_core)' >"$tree/src/database/CMakeLists.txt"
output=$(bash "$check" "$tree") || fail "the corrected tree fails"
echo "the structure check names the faults it finds"
