#!/usr/bin/env bash
# The results import interrupted or killed at any moment: the season folder ends with all
# of the old files or all of the new ones (the game file and the graded bets and picks),
# never a mix, and no staging folder once the next run has been in the folder.
# $1 the gridsage binary (unused), $2 the gridsage-data binary, $3 the data sources.
source "$(dirname "$0")/lib_tool.sh"
source "$(dirname "$0")/lib_results.sh"
tool_init import "$@"

# The shipped sources with week 5 not yet played, and week 5's results as a CSV file in the
# public data sets' columns: a game row and two statistics rows per game.
unplayed_sources "$SOURCES" "$tmp/src" 5
results_csv "$SOURCES" 5 "$tmp/week5.csv"
"$DATA_TOOL" build "$tmp/src" "$tmp/old" >/dev/null

# A side bet on the home team of each of the first games of week 5, so that the import
# has bets to grade: week 5, type -1, not graded, the teams' ids, side -1, line -7, $100,
# 10 % vigorish, each word little-endian.
word() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
id_of() { awk -F, -v name="$1" '$2 == name { print $1 }' "$SOURCES/teams.csv"; }
: >"$tmp/old/BETS96C.DAT"
awk -F, 'NR > 1 && $1 == 5 { print $3 "," $2 }' "$SOURCES/schedule.csv" | head -8 |
  while IFS=, read -r home away; do
    h=$(id_of "$home")
    a=$(id_of "$away")
    [[ -n "$h" && -n "$a" ]] || continue
    for w in 5 -1 0 "$h" 0 "$a" 0 -1 -70 100 100; do word "$w"; done >>"$tmp/old/BETS96C.DAT"
  done
[[ -s "$tmp/old/BETS96C.DAT" ]] || fail "no bet could be placed"

ledger_sum() {
  (cd "$1" && for f in SCHED96C.DAT BETS96C.DAT PICKS96C.DAT; do
    if [[ -f $f ]]; then md5sum <"$f"; else echo "no $f"; fi
  done | md5sum)
}
cp -r "$tmp/old" "$tmp/new"
start=$(date +%s%N)
"$DATA_TOOL" import results "$tmp/week5.csv" "$tmp/new" >"$tmp/out.txt" ||
  fail "the import itself: $(cat "$tmp/out.txt")"
grep -q ' bets graded' "$tmp/out.txt" || fail "no summary: $(cat "$tmp/out.txt")"
# The kills below fall anywhere in a run as long as this one.
took_us=$((($(date +%s%N) - start) / 1000))
sum_old=$(ledger_sum "$tmp/old")
sum_new=$(ledger_sum "$tmp/new")
[[ "$sum_old" != "$sum_new" ]] || fail "the import changed nothing"
[[ "$(cmp "$tmp/old/BETS96C.DAT" "$tmp/new/BETS96C.DAT" || true)" ]] || fail "nothing graded"

signals=(INT TERM HUP KILL)
for i in $(seq 1 60); do
  rm -rf "$tmp/season"
  cp -r "$tmp/old" "$tmp/season"
  signal=${signals[$((i % 4))]}
  delay=$(printf '0.%06d' $(((RANDOM * 32768 + RANDOM) % (took_us + 1000))))
  interrupted_run "run $i (SIG$signal)" "$signal" "$delay" "$tmp/season" \
    "$DATA_TOOL" import results "$tmp/week5.csv" "$tmp/season"
  now=$(ledger_sum "$tmp/season")
  [[ "$now" == "$sum_old" || "$now" == "$sum_new" ]] || fail "run $i (SIG$signal) left a mix"
done
echo "import: ok"
