#!/usr/bin/env bash
# Data > Import Data on a real terminal: a file with an unknown team is refused and changes
# nothing, the corrected file is entered into both copies of the game, and with Delete
# Import File on it is then deleted; with no file the window says where to put one.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The 16-bit words at a byte offset of a file.
words_at() { od -An -v -td2 -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
sums() { (cd "$1" && md5sum SCHED96C.DAT STATS95C.DAT TEAMS96C.DAT); }
import_data() {
  send_keys M-d
  wait_for "Data Entry..."
  send_keys End Enter
  wait_for "Esc=Close"
}
close_window() {
  send_keys Escape
  wait_gone "Esc=Close"
  send_keys Escape
}

dir=$(new_season importdata)
header="season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers"
# Week 6: Clemson (team 1) at NC State (team 6), neither entered yet.
printf '%s\n1996,6,Clemson,away,21,150,220,2\n1996,6,NC State U,home,24,130,240,1\n' \
  "$header" >"$dir/IMPORT.CSV"
before=$(sums "$dir")

start_gridsage "$dir"
wait_for "F10=Quit"
import_data
wait_for "Refused:"
expect_contains "$(pane)" 'IMPORT.CSV:3:3: school: unknown team "NC State U"' "the refused row"
expect_contains "$(pane)" "nothing was imported: 2 problems; IMPORT.CSV is kept." "the refusal"
expect_eq "$(sums "$dir")" "$before" "a refused import changes no file"
close_window

# Delete Import File on (the sixth Settings item), then the corrected file.
send_keys M-s
wait_for "Date Of Games..."
send_keys Down Down Down Down Down Enter Escape
printf '%s\n1996,6,Clemson,away,21,150,220,2\n1996,6,NC State,home,24,130,240,1\n' \
  "$header" >"$dir/IMPORT.CSV"
import_data
wait_for "entered week 6 Clemson 21 at NC State 24"
expect_contains "$(pane)" "1 games entered, 0 already entered" "the summary"
expect_contains "$(pane)" "IMPORT.CSV has been deleted." "the file's fate"
[[ ! -e "$dir/IMPORT.CSV" ]] || fail "IMPORT.CSV is still there"
first=$(words_at "$dir/SCHED96C.DAT" 0 2)
offset=$((432 + 24 * (first + 3 - 1)))  # week 6 is Clemson's fourth game
expect_eq "$(words_at "$dir/SCHED96C.DAT" $offset 22)" \
  "6 1 21 150 220 2 6 24 130 240 1" "Clemson's copy of the game"
close_window

# No file now: the window says so and where it belongs.
import_data
expect_contains "$(pane)" "There is no IMPORT.CSV in the season folder" "no file"
expect_contains "$(pane)" "$(basename "$dir")" "the folder named"
close_window
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status"
echo "importdata ok"
