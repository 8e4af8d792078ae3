#!/usr/bin/env bash
# The Settings menu on a real terminal: the vigorish and the screen colours changed, the
# program ended and started again, and both kept (CONFIG.DAT and the screen); a home-field
# advantage chosen with Esc in the value list written to SCHED96C.DAT at once.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The five CONFIG.DAT records as signed numbers.
config() { od -An -v -td2 "$1/CONFIG.DAT" | tr -s ' ' | sed 's/^ //; s/ $//'; }
# The 16-bit word at a byte offset of a file.
word_at() { od -An -v -td2 -j "$2" -N 2 "$1" | tr -d ' '; }

# Until the menu bar shows in the colours given ("fg bg" of the terminal, at a blank of
# row 1 away from the highlighted title): the opening image already has the bar's text on
# row 1, in its own colours.
# Navy / Azure: bar attribute 48, black on cyan; White / Navy: 31, bright white on blue.
NAVY_AZURE_BAR="0 6"
WHITE_NAVY_BAR="15 4"
bar_is() { [[ "$(cell_colors 1 75)" == "$1" ]]; }
wait_bar() {
  poll "$E2E_WAIT" bar_is "$1" || fail "the menu bar never showed the colours $1 (it shows $(cell_colors 1 75))"
}

dir=$(new_season settings)

# ---- first run: Auto Vig 7 %, then "White / Navy".
start_gridsage "$dir"
wait_bar "$NAVY_AZURE_BAR"
send_keys M-s
wait_for "Current Settings"
send_keys v Enter
wait_for "Manual Vig √"
send_keys Enter
wait_for " 10% "
send_keys Down Down Down Enter
wait_gone "Manual Vig"
send_keys s Enter
wait_for "Reverse Monochrome"
send_keys Down Enter
wait_gone "Reverse Monochrome"
wait_bar "$WHITE_NAVY_BAR"
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the first run's exit status"
expect_eq "$(config "$dir")" "4 70 -1 11 0" "CONFIG.DAT after the first run"

# ---- second run: both kept.
start_gridsage "$dir"
wait_bar "$WHITE_NAVY_BAR"
send_keys M-s
wait_for "Current Settings"
send_keys c Enter
wait_for "Vigorish..."
expect_contains "$(row 17)" "║ Vigorish...Auto  (7%)" "the vigorish line of Current Settings"
expect_contains "$(row 18)" "║ Previous Games Used... 11" "the previous games line"
send_keys x
wait_gone "Vigorish...Auto"

# Home Field Advantage: team 3, a value other than the stored one, Esc in the value list.
offset=166  # 2-byte record 81 + 3 of SCHED96C.DAT
old=$(word_at "$dir/SCHED96C.DAT" $offset)
new=$(((old + 1) % 10))
send_keys h Enter
wait_for "╔════════════════╗"
send_keys Down Down Enter
wait_for "╔═══╗"
send_keys Home
for ((k = 0; k < new; k++)); do send_keys Down; done
sleep 0.3
send_keys Escape
wait_gone "╔═══╗"
expect_eq "$(word_at "$dir/SCHED96C.DAT" $offset)" "$new" "team 3's home-field advantage, written at once"

send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the second run's exit status"
expect_eq "$(config "$dir")" "4 70 -1 11 0" "CONFIG.DAT after the second run"
echo "settings ok"
