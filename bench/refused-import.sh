#!/usr/bin/env bash
# A refused import of a file that is bad on every row: a results file of N rows (default
# 10^6) of team statistics, each naming a team that no season has (one problem a row),
# imported into a fresh season by the data tool. Prints the seconds it took and its peak memory (maximum resident set), and
# checks that it was refused with every file of the season unchanged.
# Usage: bash bench/refused-import.sh [build folder] [rows] [tool]
# ("tool" measures the data tool only: at 10^6 rows a build with a cost per problem that
# grows with the problems takes many minutes for each.)
set -euo pipefail
BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(dirname "$BENCH_DIR")
BUILD_DIR=$(realpath "${1:-$SOURCE_DIR/build}")
ROWS=${2:-1000000}
ONLY=${3:-}
TOOL="$BUILD_DIR/gridsage-data"
PROGRAM="$BUILD_DIR/gridsage"
[[ -x "$TOOL" && -x "$PROGRAM" ]] || { echo "build gridsage first (in $BUILD_DIR)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time (Debian's time package)" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

"$TOOL" build "$SOURCE_DIR/data" "$tmp/season" >/dev/null
{
  echo "season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers"
  awk -v n="$ROWS" 'BEGIN { for (i = 1; i <= n; ++i) printf "1996,%d,Nowhere %d,home,21,150,200,1\n", i % 15 + 1, i }'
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
[[ "$ONLY" == tool ]] && exit 0

cp "$tmp/bad.csv" "$tmp/season/IMPORT.CSV"
python3 - "$BENCH_DIR" "$PROGRAM" "$tmp/season" <<'PYTHON'
import sys, time
sys.path.insert(0, sys.argv[1])
from pty_harness import Program, key_bytes, proc_figures
program = Program([sys.argv[2]], "xterm-256color", sys.argv[3])
program.wait_for(b"F10=Quit")
program.wait_quiet()
program.send(key_bytes("Alt+d"))
program.wait_for(b"Data Entry")
start = time.monotonic()
program.send(key_bytes("End") + key_bytes("Enter"))
end = program.wait_for(b"Esc=Close", limit=3600)
figures = proc_figures(program.pid)
print(f"the program's Import Data: refused in {end - start:.2f} s, "
      f"peak {figures['vm_hwm_kb'] // 1024} MB")
program.stop()
PYTHON
rm "$tmp/season/IMPORT.CSV" "$tmp/season/CONFIG.DAT"
after=$(cd "$tmp/season" && md5sum ./* | md5sum)
[[ "$before" == "$after" ]] && echo "season files unchanged" || echo "SEASON FILES CHANGED"
