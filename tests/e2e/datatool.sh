#!/usr/bin/env bash
# The data tool from its command line: the exit status of a usage error, an unknown command
# named, the help and the version, and a season that builds interrupted or killed at any
# moment left whole: all of the old files or all of the new ones, and no staging folder once
# the next run has been in the folder.
# $1 the gridsage binary (unused), $2 the gridsage-data binary, $3 the data sources.
source "$(dirname "$0")/lib_tool.sh"
tool_init datatool "$@"

status_of() {
  local status=0
  "$@" >"$tmp/out.txt" 2>&1 || status=$?
  echo "$status"
}

[[ $(status_of "$DATA_TOOL" build only-one-folder) == 2 ]] || fail "a missing argument"
[[ $(status_of "$DATA_TOOL" sample "$tmp/x" --seed 1 --weeks-played 99) == 2 ]] ||
  fail "a value out of range"
[[ $(status_of "$DATA_TOOL" --help) == 0 ]] || fail "--help"
for command in build dump check sample "import results" "import lines" backtest export; do
  grep -q "^Commands:.* $command[,.]" "$tmp/out.txt" || fail "the help names no $command"
done
[[ $(status_of "$DATA_TOOL" import frob) == 2 ]] || fail "an unknown import command"
grep -q "unknown import command 'frob'" "$tmp/out.txt" || fail "frob not named as unknown"
[[ $(status_of "$DATA_TOOL" frobnicate) == 2 ]] || fail "an unknown command"
grep -q "unknown command 'frobnicate'" "$tmp/out.txt" || fail "frobnicate not named as unknown"
# The version is the project's, from its CMakeLists.txt.
version=$(sed -nE 's/^project\(gridsage VERSION ([0-9.]+).*/\1/p' "$SOURCES/../CMakeLists.txt")
[[ $(status_of "$DATA_TOOL" --version) == 0 && $(cat "$tmp/out.txt") == "gridsage-data $version" ]] ||
  fail "--version: $(cat "$tmp/out.txt"), not $version"
[[ $(status_of "$DATA_TOOL" check "$tmp/none") == 1 ]] || fail "a check that finds problems"

# Two seasons to build in turn: the shipped one (A) and a sample of another seed (B).
"$DATA_TOOL" sample "$tmp/b-src" --seed 2 >/dev/null
"$DATA_TOOL" build "$SOURCES" "$tmp/a" >/dev/null
"$DATA_TOOL" build "$tmp/b-src" "$tmp/b" >/dev/null
season_sum() {
  (cd "$1" && cat SCHED96C.DAT STATS95C.DAT TEAMS96C.DAT GSG.TXT GSG.IDX GSG_OPN.DAT | md5sum)
}
sum_a=$(season_sum "$tmp/a")
sum_b=$(season_sum "$tmp/b")
[[ "$sum_a" != "$sum_b" ]] || fail "the two seasons are the same"

cp -r "$tmp/a" "$tmp/season"
signals=(INT TERM HUP KILL)
for i in $(seq 1 80); do
  source_dir=$SOURCES
  ((i % 2)) && source_dir=$tmp/b-src
  signal=${signals[$((i % 4))]}
  interrupted_run "run $i (SIG$signal)" "$signal" "$(printf '0.%03d' $((RANDOM % 30)))" \
    "$tmp/season" "$DATA_TOOL" build --force "$source_dir" "$tmp/season"
  now=$(season_sum "$tmp/season") || fail "run $i (SIG$signal) left files missing"
  [[ "$now" == "$sum_a" || "$now" == "$sum_b" ]] || fail "run $i (SIG$signal) left a mixed season"
done
echo "datatool: ok"
