#!/usr/bin/env bash
# Ways out of the program on a real terminal: Ctrl+C asks as F10 does; a terminal too
# small to use says how to leave, and F10 or Ctrl+C there end through the exit sequence;
# SIGQUIT puts the terminal back; SIGINT ends through the exit sequence; SIGTSTP gives the
# terminal back and takes the screen again; a terminal that cannot be used is refused.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# (a) Ctrl+C on the main screen asks the exit question; N gives the screen back.
dir=$(new_season ctrl-c)
start_gridsage "$dir"
wait_for "F10=Quit"
home=$(pane)
send_keys C-c
wait_for "Exit Program? (Y/N)"
send_keys n
wait_screen "$home" "Ctrl+C and N must leave the screen as it was"
send_keys M-s C-c
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status after Ctrl+C and Y"
[[ $(stat -c %s "$dir/CONFIG.DAT") == 10 ]] || fail "CONFIG.DAT was not written after Ctrl+C"
expect_restored "Ctrl+C"

# (b) A terminal too small: the notice says how to leave; other keys do nothing; F10 or
# Ctrl+C end the program through the exit sequence.
for key in F10 C-c; do
  dir=$(new_season "small-$key")
  start_gridsage "$dir"
  wait_for "F10=Quit"
  tmux -L "$E2E_SOCKET" resize-window -t gs -x 70 -y 20
  wait_for "F10 or Ctrl+C"
  send_keys a Enter Escape F1 Down
  sleep 0.3
  [[ ! -f "$E2E_TMP/status" ]] || fail "another key ended the program on the notice"
  pane_shows "F10 or Ctrl+C" || fail "another key took the notice away"
  send_keys "$key"
  expect_eq "$(wait_exit)" 0 "exit status after $key on the notice"
  [[ $(stat -c %s "$dir/CONFIG.DAT") == 10 ]] || fail "CONFIG.DAT was not written after $key"
  expect_restored "$key on the notice"
done

# (c) SIGQUIT ends the program at once, with the terminal put back.
dir=$(new_season quit)
start_gridsage "$dir"
wait_for "F10=Quit"
kill -QUIT "$(gridsage_pid)"
expect_eq "$(wait_exit)" 131 "the status of an end by SIGQUIT"
expect_restored "SIGQUIT"
[[ ! -e "$dir/GSG.LCK" ]] || fail "the season's lock file outlived an end by SIGQUIT"

# (d) SIGINT from outside, with a pull-down open, ends through the exit sequence.
dir=$(new_season interrupt)
start_gridsage "$dir"
wait_for "F10=Quit"
send_keys M-d
wait_for "Data Entry..."
kill -INT "$(gridsage_pid)"
expect_eq "$(wait_exit)" 0 "the status of an end by SIGINT"
[[ $(stat -c %s "$dir/CONFIG.DAT") == 10 ]] || fail "CONFIG.DAT was not written after SIGINT"
[[ ! -e "$dir/GSG.LCK" ]] || fail "the season's lock file outlived the exit sequence"
expect_restored "SIGINT"

# (e) SIGTSTP with a pull-down open: the terminal goes back to the shell for the stop, and
# the program's screen, keys and mouse come back after it. (In the pane nothing continues a
# stopped program, so the stop itself is discarded; what is given back and taken again is
# the same.)
dir=$(new_season stop)
start_gridsage "$dir"
wait_for "F10=Quit"
send_keys M-d
wait_for "Data Entry..."
before=$(pane_colors)
kill -TSTP "$(gridsage_pid)"
sleep 0.5
wait_screen "$before" "the screen after SIGTSTP" pane_colors
expect_eq "$(pane_format '#{alternate_on} #{keypad_cursor_flag} #{mouse_any_flag}')" "1 1 1" \
  "after SIGTSTP: the program's screen, keypad and mouse"
send_keys Down
wait_for "Missing Data..."
send_keys Escape F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status after SIGTSTP"
expect_restored "SIGTSTP"

# (f) Terminals that cannot be used: refused with the reason, a failure status, and the
# season left alone.
for setting in "TERM=dumb" "COLUMNS=100000"; do
  dir=$(new_season refused)
  out=$(cd "$dir" && env "$setting" "$GRIDSAGE" 2>&1 </dev/null) && fail "$setting: started"
  case $setting in
    TERM=*) expect_contains "$out" "cannot move the cursor" "$setting: the message" ;;
    *)
      expect_contains "$out" "100000 columns (COLUMNS=100000)" "$setting: the message"
      [[ "$out" != *"terminal type"* ]] || fail "$setting: blamed on the terminal type: $out"
      ;;
  esac
  [[ ! -e "$dir/CONFIG.DAT" ]] || fail "$setting: CONFIG.DAT was written"
done
echo "leaving ok"
