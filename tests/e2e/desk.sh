#!/usr/bin/env bash
# The desk utilities through the real program, from the Misc menu: calculations on the
# paper tape and month pages of the calendar, each leaving the screen as it found it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Columns left..right (1-based) of row n.
cells() {
  local line
  line=$(row "$1")
  line="$line$(printf '%80s' '')"
  echo "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}

dir=$(new_season desk)
start_gridsage "$dir"
wait_for "F10=Quit"
send_keys M-m
wait_for "│ Calculator │"
menu=$(pane)

# (a) 12 + 30 = on the tape, then Esc at the Another Calc prompt.
send_keys Enter
wait_for "╡ Calculator ╞"
send_keys 1 2 + 3 0 =
wait_for "(A)nother Calc"
expect_eq "$(cells 4 16 37)" "╔═══╡ Calculator ╞═══╗" "the calculator's title"
expect_eq "$(cells 6 16 37)" "║            12.00   ║" "the first number"
expect_eq "$(cells 7 16 37)" "║  +         30.00   ║" "the second number"
expect_eq "$(cells 8 16 37)" "║  =         42.00   ║" "the total"
expect_eq "$(cells 21 16 37)" "╚═╡ (A)nother Calc ╞═╝" "the prompt on the bottom frame"
send_keys Escape
wait_screen "$menu" "the calculator did not put the screen back"

# (b) Division by zero, and Esc in the editor.
send_keys Enter
wait_for "╡ Calculator ╞"
send_keys 7 / 0 =
wait_for "(A)nother Calc"
expect_eq "$(cells 7 16 37)" "║  /          0.00   ║" "the zero divisor"
expect_eq "$(cells 8 16 37)" "║  =             ∞   ║" "the division by zero"
send_keys Escape
wait_screen "$menu" "the calculator did not put the screen back after a division by zero"
send_keys Enter
wait_for "╡ Calculator ╞"
send_keys 5 Enter 8
wait_for "║  = 8 "
send_keys Escape
wait_screen "$menu" "Esc in the editor did not leave the calculator"

# (c) The calendar opens on today's month, 6 September 1996, with today highlighted.
send_keys Down Enter
wait_for "September  1996"
expect_eq "$(cells 4 16 39)" "╔══════════════════════╗" "the calendar's top frame"
expect_eq "$(cells 5 16 39)" "║   September  1996    ║" "the month title"
expect_eq "$(cells 6 16 39)" "╟──────────────────────╢" "the divider under the title"
expect_eq "$(cells 7 16 39)" "║ Su Mo Tu We Th Fr Sa ║" "the weekday heading"
expect_eq "$(cells 9 16 39)" "║  1  2  3  4  5  6  7 ║" "September 1996 starts on a Sunday"
expect_eq "$(cells 13 16 39)" "║ 29 30                ║" "the last week"
expect_eq "$(cells 14 16 39)" "║                      ║" "no sixth week"
[[ "$(cell_colors 9 34)" != "$(cell_colors 9 31)" ]] || fail "today, the 6th, is not highlighted"

# Up steps a month, Right a year, Enter comes back to today.
send_keys Up
wait_for "October    1996"
expect_eq "$(cells 9 16 39)" "║        1  2  3  4  5 ║" "October 1996 starts on a Tuesday"
send_keys Right
wait_for "October    1997"
send_keys Down Down Down Down Down Down Down Down Down
wait_for "January    1997"
expect_eq "$(cells 9 16 39)" "║           1  2  3  4 ║" "January 1997 starts on a Wednesday"
send_keys Enter
wait_for "September  1996"
expect_eq "$(cells 9 16 39)" "║  1  2  3  4  5  6  7 ║" "back on today's month"
[[ "$(cell_colors 9 34)" != "$(cell_colors 9 31)" ]] || fail "today is not highlighted after Enter"
send_keys Escape
wait_screen "$menu" "the calendar did not put the screen back"

send_keys Escape F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status after F10 and Y"
echo "desk ok"
