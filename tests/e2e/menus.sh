#!/usr/bin/env bash
# The menu bar on a real terminal: every pull-down in turn, help on the highlighted item,
# the exit question declined, DOS Access and back into the same pull-down, a mouse drag
# onto an item, and "F10=Quit" ending at once with the settings written.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The first line the help window shows for a topic: the line after its "@topic" line in
# the help source.
help_line() {
  awk -v topic="$1" '$1 == "@topic" && $2 == topic { getline; sub(/[ \t]+$/, ""); print; exit }' \
    "$DATA_SOURCES/help.txt"
}

# An xterm mouse report: button code (0 left press, 3 release, 32 + 0 motion with the left
# button held), row and column 1-based.
mouse() {
  local code
  code=$(printf '\\%03o\\%03o\\%03o' $((32 + $1)) $((32 + $3)) $((32 + $2)))
  send_keys -l "$(printf "\e[M$code")"
}

dir=$(new_season menus)
start_gridsage "$dir"
wait_for "F10=Quit"
home=$(pane)

# (a) Right through every title and round to "F1=Help" again: each pull-down shows its
# first item, the one before is gone, and the titles without items leave the screen as
# it was.
previous=""
for first in "Data Entry..." "Picks..." "View..." "Date Of Games..." "Calculator" "" ""; do
  send_keys Right
  if [[ -n "$first" ]]; then
    wait_for "│ $first"
  fi
  [[ -z "$previous" ]] || wait_gone "│ $previous"
  [[ -n "$first" ]] || wait_screen "$home" "a title without items must leave the screen as it was"
  previous=$first
done
send_keys Left Left Left
wait_for "│ Date Of Games..."
expect_contains "$(pane)" "│ Last Year's Stats   √" "the check mark of week 1"
send_keys Left Left Left Left
wait_screen "$home" "Left round to F1=Help must leave the screen as it was"

# (b) F1 shows the help of the highlighted item and Esc gives back the same screen.
send_keys M-s
wait_for "│ Vigorish..."
send_keys Down
before=$(pane)
send_keys F1
wait_for "$(help_line 90)"
send_keys Escape
wait_screen "$before" "the screen after the Vigorish help"
send_keys Right Right
wait_gone "│ Calculator"
send_keys F1
wait_for "$(help_line 260)"
send_keys Escape
wait_screen "$home" "the screen after the F10=Quit help"

# (c) F10 and n: exactly the same screen, colours included.
send_keys M-s
wait_for "│ Vigorish..."
before=$(settled)
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys n
wait_screen "$before" "the screen after F10 and n" pane_colors

# (d) DOS Access: the shell runs a command, EXIT comes back to the same pull-down.
send_keys M-m
wait_for "│ DOS Access"
send_keys End
before=$(pane)
send_keys Enter
wait_for "Type EXIT to return to Gridsage..."
send_keys 'echo hi > marker; exit' Enter
wait_screen "$before" "the screen after DOS Access"
expect_eq "$(cat "$dir/marker")" "hi" "the shell's command"
send_keys Home
misc_row=$(pane | grep -nF '│ Calculator' | cut -d: -f1)
misc_column=$(column_of "$misc_row" "Calculator")
cell_is() { [[ "$(cell_colors "$1" "$2")" == "$3" ]]; }
poll "$E2E_WAIT" cell_is "$misc_row" "$misc_column" "15 4" || true
expect_eq "$(cell_colors "$misc_row" "$misc_column")" "15 4" "HighlightAttr 31 on Calculator after Home"

# (e) The mouse: press on the Data title, drag down to "Import Data..." and let go: with no
# IMPORT.CSV in the folder its window says so; Esc gives back the Data pull-down.
mouse 0 1 12
wait_for "│ Data Entry..."
import_row=$(pane | grep -nF '│ Import Data...' | cut -d: -f1)
mouse 32 "$import_row" 14
mouse 3 "$import_row" 14
wait_for "There is no IMPORT.CSV in the season folder"
send_keys Escape
wait_gone "There is no IMPORT.CSV"
wait_for "│ Import Data..."
expect_eq "$(find "$dir" -newer "$dir/marker" -type f | wc -l)" 0 "Import Data must write no file"

# (f) "F10=Quit" ends at once, the terminal is given back, CONFIG.DAT holds 10 bytes.
send_keys Left Left
wait_screen "$home" "the F10=Quit title"
send_keys Enter
expect_eq "$(wait_exit)" 0 "exit status after F10=Quit"
expect_eq "$(stat -c %s "$dir/CONFIG.DAT")" 10 "CONFIG.DAT after F10=Quit"
[[ "$(pane)" != *"F1=Help  Data"* ]] || fail "the terminal was not given back after F10=Quit"
echo "menus ok"
