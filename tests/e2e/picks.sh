#!/usr/bin/env bash
# Analysis > "Picks..." on a real terminal, in week 1 of the shipped season: the first game
# of the list analysed with a spread, a line and the vigorish typed, the table and the pick
# shown, one over bet placed; the spread written into both copies of the game in
# SCHED96C.DAT, the pick into PICKS96C.DAT and the bet into BETS96C.DAT.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The file's 16-bit words as signed numbers, one line.
words() { od -An -v -td2 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
word_at() { od -An -v -td2 -j "$2" -N 2 "$1" | tr -d ' '; }

dir=$(new_season picks)
start_gridsage "$dir"
wait_for "F10=Quit"

send_keys M-a
wait_for "Picks..."
send_keys Enter
wait_for "Florida State  vs. DUKE             -3.0"
send_keys Enter
wait_for "Enter The Spread For DUKE:"
send_keys -- -7 Enter
wait_for "Enter The Under/Over (Totals) Line:"
send_keys 45 Enter
wait_for "Enter Vigorish:"
send_keys 10 Enter
wait_for "Information Correct?  (Y/N)"
expect_contains "$(row 8)" "Spread:  DUKE  -7" "the spread line"
expect_contains "$(row 8)" "Vig:  10%  (Manual Vig)" "the vigorish"
send_keys y
wait_for "Place A Bet?  (Y/N)"
expect_contains "$(row 13)" "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO" "the table heading"
expect_contains "$(row 15)" "Florida State      18          17          11         -10" "the visitor's row"
expect_contains "$(row 16)" "DUKE               43          39          11           6" "the home row"
expect_contains "$(row 18)" "Play:  DUKE  -7" "the pick"
expect_contains "$(row 20)" " U/O:  53    (Play Over)               HFA:  5" "the total line"

send_keys y
wait_for "Enter Bet Type:  1=Team  2=Under  3=Over"
send_keys 3
wait_for "Enter Amount Bet On Over  45:  \$"
send_keys 50 Enter
wait_for "Information Correct?  (Y/N)"
send_keys y
wait_for "Another Bet?  (Y/N)"
expect_contains "$(row 9)" "BTW:  \$ 50" "the week's bet total"
send_keys n
wait_for "Florida State  vs. DUKE             -7.0"
send_keys Escape
wait_gone "Florida State  vs. DUKE"

expect_eq "$(words "$dir/BETS96C.DAT")" "1 2 0 2 0 3 0 1 450 50 100" "the bet's record"
expect_eq "$(words "$dir/PICKS96C.DAT")" "1 -1 2 3 -70 0 -1 11 0 0" "the pick's record"
# Duke (team 2) and Florida State (team 3) both have the game in their first slot.
first_slot() { word_at "$dir/SCHED96C.DAT" $((2 * ($1 - 1))); }
for team in 2 3; do
  slot=$(first_slot $team)
  expect_eq "$(word_at "$dir/SCHED96C.DAT" $((432 + 24 * (slot - 1) + 22)))" "-70" \
    "the spread in team $team's copy"
done

send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the exit status"
