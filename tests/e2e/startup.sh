#!/usr/bin/env bash
# Start-up on a real terminal: the error box that outlives the program, the opening
# screen, the PC colours on the terminal, an end by SIGTERM through the exit sequence, and
# what it says without a terminal.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# (a) A missing required file: the error box stays readable after the program has ended.
dir=$(new_season missing)
rm "$dir/GSG.IDX"
start_gridsage "$dir"
status=$(wait_exit)
[[ "$status" != 0 ]] || fail "a missing file must end with a failure status"
wait_for "ERROR:  File < GSG.IDX > Is Not Found On Disk!"
screen=$(pane)
expect_contains "$screen" "╔════" "the error box's top frame"
expect_contains "$screen" "║ ERROR:  File < GSG.IDX > Is Not Found On Disk!" "the error text in the box"
expect_contains "$screen" "╚════" "the error box's bottom frame"
error_row=$(pane | grep -nF 'ERROR:' | cut -d: -f1)
expect_eq "$(cell_colors "$error_row" "$(column_of "$error_row" ERROR:)")" "0 7" \
  "the error box in FrameAttr 112, black on grey"
[[ ! -e "$dir/CONFIG.DAT" ]] || fail "nothing may be written before the file check"

# (b) The opening screen: the menu bar, the title box blanked to black, row 25 from the
# opening image.
dir=$(new_season opening)
start_gridsage "$dir"
wait_for "F10=Quit"
expect_contains "$(row 1)" "F1=Help  Data  Analysis  Reports  Settings  Misc  F10=Quit" "the menu bar"
for r in 2 3 4; do
  line=$(row "$r")
  [[ "${line:21:36}" =~ ^\ {36}$ ]] || fail "row $r of the title box is not blank: $line"
done
# Row 25 shows the characters of the image's last row.
image_row=$(od -An -v -tu1 -j $((7 + 24 * 160)) -N 160 "$dir/GSG_OPN.DAT" |
  tr -s ' \n' '\n\n' | sed '/^$/d' | awk 'NR % 2 == 1 { printf "%c", ($1 >= 32 && $1 < 127) ? $1 : 63 }')
shown_row=$(row 25 | sed 's/[^ -~]/?/g')
expect_eq "${shown_row%"${shown_row##*[! ]}"}" "${image_row%"${image_row##*[! ]}"}" "row 25"

# (c) Colours, scheme 3 ("Navy / Azure"). The PC's colour order (black, blue, green, cyan,
# red, magenta, brown, grey) becomes the terminal's (black, red, green, yellow, blue,
# magenta, cyan, white), bright foregrounds the terminal's 8..15.
expect_eq "$(cell_colors 12 40)" "7 2" "DesktopAttr 39, light grey on green"
expect_eq "$(cell_colors 23 2)" "7 2" "the desktop's last row"
expect_eq "$(cell_colors 1 40)" "0 6" "BarAttr 48 on the menu bar, black on cyan"
expect_eq "$(cell_colors 25 40)" "0 6" "BarAttr 48 on row 25"
expect_eq "$(cell_colors 3 40)" "0 0" "the blanked title box, black on black"
expect_eq "$(cell_colors 3 58)" "8 0" "the title box's shadow, ShadowAttr 8 dark grey"
send_keys Right Down
wait_for "Data Entry..."
frame_row=$(pane | grep -nF 'Data Entry...' | cut -d: -f1)
frame_column=$(column_of "$frame_row" "│ Data Entry...")
((frame_column > 0)) || fail "the Data pull-down has no frame"
expect_eq "$(cell_colors "$frame_row" "$frame_column")" "4 6" "FrameAttr 49, blue on cyan"
expect_eq "$(cell_colors "$frame_row" $((frame_column + 3)))" "0 6" "TextAttr 48, black on cyan"
send_keys Escape
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys n
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status after F10 and Y"
[[ $(stat -c %s "$dir/CONFIG.DAT") == 10 ]] || fail "CONFIG.DAT was not written at exit"
[[ "$(pane)" != *"F10=Quit"* ]] || fail "the program's screen stayed after the exit"

# (d) SIGTERM ends the program through the exit sequence: settings written, terminal back.
dir=$(new_season terminated)
start_gridsage "$dir"
wait_for "F10=Quit"
kill -TERM "$(gridsage_pid)"
status=$(wait_exit)
[[ $(stat -c %s "$dir/CONFIG.DAT") == 10 ]] || fail "CONFIG.DAT was not written on SIGTERM"
[[ "$(pane)" != *"F10=Quit"* ]] || fail "the terminal was not restored after SIGTERM (status $status)"

# (e) First contact without a screen: --help and --version tell and end, from any folder;
# started without a terminal on its input the program says so and ends with status 2.
version=$(sed -nE 's/^project\(gridsage VERSION ([0-9.]+).*/\1/p' "$DATA_SOURCES/../CMakeLists.txt")
expect_eq "$(cd "$E2E_TMP" && "$GRIDSAGE" --version)" "gridsage $version" "--version"
help=$(cd "$E2E_TMP" && "$GRIDSAGE" --help)
for word in "Usage: gridsage" /B /M --version NO_COLOR; do
  expect_contains "$help" "$word" "--help"
done
dir=$(new_season no-terminal)
status=0
out=$(cd "$dir" && "$GRIDSAGE" </dev/null 2>&1 >/dev/null) || status=$?
expect_eq "$status" 2 "the exit status without a terminal"
expect_contains "$out" "needs a terminal: its standard input is not one" "without a terminal"
[[ ! -e "$dir/CONFIG.DAT" ]] || fail "the start without a terminal wrote CONFIG.DAT"
echo "startup ok"
