#!/usr/bin/env bash
# A refused import of a file that is bad on every row: a results file of N rows (default
# 10^6) whose games name a team that no season has, imported into a fresh season by the
# data tool. Prints the seconds it took and its peak memory (maximum resident set), and
# checks that it was refused with every file of the season unchanged.
# Usage: bash bench/refused-import.sh [build folder] [rows]
set -euo pipefail
BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(dirname "$BENCH_DIR")
BUILD_DIR=$(realpath "${1:-$SOURCE_DIR/build}")
ROWS=${2:-1000000}
TOOL="$BUILD_DIR/gridsage-data"
[[ -x "$TOOL" ]] || { echo "build gridsage-data first (in $BUILD_DIR)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian's time package)" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

"$TOOL" build "$SOURCE_DIR/data" "$tmp/season" >/dev/null
{
  echo "season,week,home_team,away_team,home_points,away_points"
  awk -v n="$ROWS" 'BEGIN { for (i = 1; i <= n; ++i) printf "1996,%d,Nowhere %d,Elsewhere,21,14\n", i % 15 + 1, i }'
} >"$tmp/bad.csv"
before=$(cd "$tmp/season" && md5sum ./* | md5sum)

status=0
/usr/bin/time -f "%e %M" -o "$tmp/time" "$TOOL" import results "$tmp/bad.csv" "$tmp/season" \
  >/dev/null 2>"$tmp/err" || status=$?
read -r seconds kilobytes < <(tail -n 1 "$tmp/time")
after=$(cd "$tmp/season" && md5sum ./* | md5sum)

printf 'refused import of %d bad rows (%d MB file): %.2f s, peak %d MB, exit status %d\n' \
  "$ROWS" $(($(stat -c %s "$tmp/bad.csv") / 1048576)) "$seconds" $((kilobytes / 1024)) "$status"
printf 'problems printed: %d lines; last: %s\n' "$(wc -l <"$tmp/err")" "$(tail -n 1 "$tmp/err")"
[[ "$before" == "$after" ]] && echo "season files unchanged" || echo "SEASON FILES CHANGED"
