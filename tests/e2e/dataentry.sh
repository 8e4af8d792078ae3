#!/usr/bin/env bash
# Weekly data entry on a real terminal: the first team's first open week chosen, its
# figures typed from its own side (it is the visitor), a correction made, the game written
# in the stored order, an under bet of that week graded, and View Database showing it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Little-endian 16-bit words as bytes.
words() { for w in "$@"; do printf "\\x$(printf %02x $((w & 255)))\\x$(printf %02x $(((w >> 8) & 255)))"; done; }
# The 16-bit words at a byte offset of a file.
words_at() { od -An -v -td2 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

dir=$(new_season dataentry)
# An under 45.5 bet of week 6 on the game of team 1 at team 6, not graded yet.
words 6 1 0 6 0 1 0 1 455 10 100 >"$dir/BETS96C.DAT"

start_gridsage "$dir"
wait_for "F10=Quit"
send_keys M-d
wait_for "Data Entry..."
send_keys Enter
wait_for "╔════════════════╗"
send_keys Enter
wait_for "15  -"
send_keys Enter
wait_for "Data For:"
expect_contains "$(row 8)" "Week # 6  Data For:  Clemson         vs.  NC State" "the form's title"
expect_contains "$(row 24)" "pm" "the time of day on row 24"
for value in 150 220 130 240 21 24 9 1; do send_keys "$value" Enter; done
wait_for "Data Correct? (Y/N)"
# Giveaways were 2, not 9: the seventh row is six rows down from the first.
send_keys n
wait_for "Make Corrections..."
for ((k = 0; k < 6; k++)); do send_keys Down; done
send_keys Enter 2 Enter
wait_for "Data Correct? (Y/N)"
send_keys y
wait_gone "Data For:"

first=$(words_at "$dir/SCHED96C.DAT" 0 2)
slot=$((first + 3))  # week 6 is team 1's fourth game
offset=$((432 + 24 * (slot - 1)))
expect_eq "$(words_at "$dir/SCHED96C.DAT" $offset 22)" \
  "6 1 21 150 220 2 6 24 130 240 1" "the game as stored: the visitor's block first"
expect_eq "$(words_at "$dir/BETS96C.DAT" 0 22)" "6 1 -1 6 24 1 21 1 455 10 100" \
  "the under bet, won with 45 points"

# The loop reopens the Data menu after the command.
send_keys v Enter
wait_for "╔════════════════╗"
send_keys Enter
wait_for "Database For Clemson"
expect_contains "$(pane)" "10/12  NC STATE" "the game in View Database"
expect_contains "$(pane)" "21- 24   150- 220- 2   130- 240- 1" "its figures from the team's side"
send_keys x
wait_gone "Database For Clemson"
send_keys Escape
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the exit status"
echo "dataentry ok"
