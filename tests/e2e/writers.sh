#!/usr/bin/env bash
# One writer per season folder, on a real terminal: while the program runs in a season,
# the data tool's import and build are refused with the program named and write nothing,
# and the bet the user confirms meanwhile is kept; once the program has left (or has been
# killed outright) the import goes through.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_results.sh"
e2e_init "$@"

words() { od -An -v -td2 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# The shipped season with week 5 not yet played, and week 5's results as a CSV file.
src="$E2E_TMP/src"
unplayed_sources "$DATA_SOURCES" "$src" 5
results_csv "$DATA_SOURCES" 5 "$E2E_TMP/week5.csv"
dir="$E2E_TMP/writers"
"$GRIDSAGE_DATA" build "$src" "$dir" >/dev/null

# From the main screen: DUKE -7, total 45, 10% vig on the week's first game, then a bet of
# $1 on the over, left at its "Information Correct?" question.
bet_over_45() {
  send_keys M-a
  wait_for "Picks..."
  send_keys Enter
  wait_for "Florida State  vs. DUKE"
  send_keys Enter
  wait_for "Enter The Spread For DUKE:"
  send_keys -- -7 Enter
  wait_for "Enter The Under/Over (Totals) Line:"
  send_keys 45 Enter
  wait_for "Enter Vigorish:"
  send_keys 10 Enter
  wait_for "Information Correct?  (Y/N)"
  send_keys y
  wait_for "Place A Bet?  (Y/N)"
  send_keys y
  wait_for "Enter Bet Type:  1=Team  2=Under  3=Over"
  send_keys 3
  wait_for "Enter Amount Bet On Over  45:  \$"
  send_keys "$1" Enter
  wait_for "Information Correct?  (Y/N)"
}

season_sum() { (cd "$dir" && cat SCHED96C.DAT STATS95C.DAT TEAMS96C.DAT | md5sum); }
before=$(season_sum)

start_gridsage "$dir"
wait_for "F10=Quit"
pid=$(gridsage_pid)
bet_over_45 250
wait_for "Information Correct?  (Y/N)"
spread_sum=$(season_sum)

# With the bet on the screen and the season's files open, the data tool tries to write.
status=0
"$GRIDSAGE_DATA" import results "$E2E_TMP/week5.csv" "$dir" >"$E2E_TMP/out" 2>"$E2E_TMP/err" ||
  status=$?
expect_eq "$status" "1" "the import's status while the program runs"
expect_contains "$(cat "$E2E_TMP/err")" "$dir: in use by gridsage, pid $pid, since " \
  "the import names the program"
expect_contains "$(cat "$E2E_TMP/err")" "nothing was written" "the import says it wrote nothing"
status=0
"$GRIDSAGE_DATA" build --force "$src" "$dir" >/dev/null 2>"$E2E_TMP/err" || status=$?
expect_eq "$status" "1" "the build's status while the program runs"
expect_contains "$(cat "$E2E_TMP/err")" "in use by gridsage, pid $pid" "the build names the program"
expect_eq "$(season_sum)" "$spread_sum" "the season's files while the program holds them"
# A dry run writes nothing and needs no lock.
"$GRIDSAGE_DATA" import results --dry-run "$E2E_TMP/week5.csv" "$dir" >"$E2E_TMP/out" ||
  fail "the dry run while the program runs: $(cat "$E2E_TMP/out")"

send_keys y
wait_for "Another Bet?  (Y/N)"
expect_contains "$(row 9)" "BTW:  \$ 250" "the week's bet total"
send_keys n
wait_for "Florida State  vs. DUKE             -7.0"
send_keys Escape
wait_gone "Florida State  vs. DUKE"
expect_eq "$(words "$dir/BETS96C.DAT")" "1 2 0 2 0 3 0 1 450 250 100" "the bet confirmed on screen"
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the exit status"
[[ ! -e "$dir/GSG.LCK" ]] || fail "the lock file outlived the program"

# The program gone, the import enters week 5 and the bet of week 1 stays as it was.
"$GRIDSAGE_DATA" import results "$E2E_TMP/week5.csv" "$dir" >"$E2E_TMP/out" 2>&1 ||
  fail "the import once the program has left: $(cat "$E2E_TMP/out")"
expect_contains "$(cat "$E2E_TMP/out")" "games entered" "the import's summary"
expect_eq "$(words "$dir/BETS96C.DAT")" "1 2 0 2 0 3 0 1 450 250 100" "the bet after the import"
[[ "$(season_sum)" != "$before" ]] || fail "the import changed nothing"

# A program that takes no lock (or a user's cp) renaming a new BETS96C.DAT over the one the
# Picks screen holds open: the bet confirmed then is not written into the file no one reads
# any more, and the screen says so.
start_gridsage "$dir"
wait_for "F10=Quit"
bet_over_45 75
wait_for "Information Correct?  (Y/N)"
cp "$dir/BETS96C.DAT" "$E2E_TMP/bets.new"
mv "$E2E_TMP/bets.new" "$dir/BETS96C.DAT"
send_keys y
wait_for "BETS96C.DAT Replaced: Not Saved!"
expect_eq "$(words "$dir/BETS96C.DAT")" "1 2 0 2 0 3 0 1 450 250 100" "the bets once replaced"
send_keys Space
wait_for "Place A Bet?  (Y/N)"
send_keys n
wait_for "Florida State  vs. DUKE"
send_keys Escape
wait_gone "Florida State  vs. DUKE"
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the exit status after the refused bet"

# A program killed outright holds nothing: the next writer goes ahead.
start_gridsage "$dir"
wait_for "F10=Quit"
kill -KILL "$(gridsage_pid)"
wait_exit >/dev/null
"$GRIDSAGE_DATA" import results "$E2E_TMP/week5.csv" "$dir" >"$E2E_TMP/out" 2>&1 ||
  fail "the import after the program was killed: $(cat "$E2E_TMP/out")"
expect_contains "$(cat "$E2E_TMP/out")" "0 games entered" "the import of games entered before"
echo "writers: ok"
