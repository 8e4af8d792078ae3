#!/usr/bin/env bash
# The reports on a real terminal: the week's bets viewed, an ungraded bet deleted (its
# type 0 in BETS96C.DAT), the bets report printed into PRINTER.TXT, the year-to-date
# report printed through a printer that refuses and then accepts, and the turnover
# standings of a conference from the Data menu.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The 16-bit word at a byte offset of a file.
word_at() { od -An -v -td2 -j "$2" -N 2 "$1" | tr -d ' '; }
# Eleven words as one 22-byte record, little-endian.
record() { for w in "$@"; do printf "\\x$(printf %02x $((w & 255)))\\x$(printf %02x $(((w >> 8) & 255)))"; done; }

dir=$(new_season reports)
# Week 1: $100 on Duke (home, team 2) at -3 against Florida State (team 3), not graded.
record 1 -1 0 2 0 3 0 -1 -30 100 100 >"$dir/BETS96C.DAT"

start_gridsage "$dir"
wait_for "F10=Quit"

# Reports > View... > Bets.
send_keys M-r
wait_for "Print..."
send_keys Enter
wait_for "YTD Bets"
send_keys Enter
wait_for "Bets For Weekend Of 09/07/96"
expect_contains "$(row 15)" "\$100  DUKE             -3.0  Florida State" "the bet's line in the viewer"

# Enter on it: the deletion question, Y.
send_keys Enter
wait_for "Delete Bet? (Y/N)"
send_keys y
deleted() { [[ "$(word_at "$dir/BETS96C.DAT" 2)" == "0" ]]; }
poll "$E2E_WAIT" deleted || fail "the bet's type is still $(word_at "$dir/BETS96C.DAT" 2)"
wait_gone "Bet Deleted..."
pane_lacks "\$100" || fail "the deleted bet's line still shows"
send_keys Escape
wait_gone "Bets For Weekend Of"

# The pull-down is open again on "View...": Print... > Bets.
send_keys Down Enter
wait_for "YTD Bets"
send_keys Enter
wait_for "Report Printed ...  Press Any Key To Continue"
grep -q "Bets For Weekend Of 09/07/96" "$dir/PRINTER.TXT" || fail "PRINTER.TXT has no bets report"
grep -q "No Bets For This Week..." "$dir/PRINTER.TXT" || fail "the printed report lists a deleted bet"
expect_eq "$(tail -c 3 "$dir/PRINTER.TXT" | od -An -tx1 | tr -d ' ')" "0d0a0c" "the report's end"
send_keys x
wait_gone "Report Printed"

# Print... again, "YTD Bets", with a folder where PRINTER.TXT goes: the printer refuses.
# Once the folder is gone a key sends the line again and the whole report goes out.
mv "$dir/PRINTER.TXT" "$dir/BETS.TXT"
mkdir "$dir/PRINTER.TXT"
send_keys Enter
wait_for "YTD Bets"
send_keys Down Down Enter
wait_for "Printer Is Not Ready..."
[[ "$(cell_look 14 19)" == *blink* ]] || fail "the printer message does not blink: $(cell_look 14 19)"
rmdir "$dir/PRINTER.TXT"
send_keys x
wait_for "Report Printed ...  Press Any Key To Continue"
expect_eq "$(head -n 2 "$dir/PRINTER.TXT" | tail -n 1 | tr -d '\r')" \
  "                          Year To Date Betting Results" "the printed subtitle"
expect_eq "$(tail -c 3 "$dir/PRINTER.TXT" | od -An -tx1 | tr -d ' ')" "0d0a0c" "the report's end"
send_keys x
wait_gone "Report Printed"
send_keys Escape

# Data > Turnovers... > Atlantic Coast.
send_keys M-d
wait_for "Turnovers..."
send_keys Down Down Down Enter
wait_for "Western Athletic"
send_keys Enter
wait_for "Atlantic Coast Conference"
expect_contains "$(row 11)" "Team            GA  TA   +/-  Gms   Avg GA   Avg TA" "the standings' heading"
expect_contains "$(row 13)" "Clemson" "the first member's line"
send_keys x
wait_gone "Atlantic Coast Conference"

send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the exit status"
