#!/usr/bin/env bash
# What the program sends keeps the terminal's cells exactly right: after a random walk
# through the menus the pane, colours and attributes included, is cell for cell what a
# whole repaint of the same screen gives, on each kind of terminal the program meets.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

KEYS=(Left Right Up Down Home End Escape d s v t M-d M-s M-r M-m M-a F1 F10 n)

# The pane with its colours and attributes, and whether the cursor shows and where (the
# menus hide it, where the terminal can).
pane_colors_all() {
  tmux -L "$E2E_SOCKET" capture-pane -p -e -N -t gs
  tmux -L "$E2E_SOCKET" display-message -p -t gs \
    'cursor shown: #{cursor_flag}#{?cursor_flag, at #{cursor_x} #{cursor_y},}'
}

walk() {
  local name=$1 seed=$2
  dir=$(new_season "$name")
  start_gridsage "$dir"
  wait_for "F10=Quit"
  RANDOM=$seed
  local i key
  for ((i = 0; i < 80; i++)); do
    key=${KEYS[RANDOM % ${#KEYS[@]}]}
    # The help viewer and the exit question are left the way a user would.
    case $key in
      F1) send_keys F1 Escape ;;
      F10) send_keys F10 n ;;
      *) send_keys "$key" ;;
    esac
  done
  local walked repainted
  walked=$(settled pane_colors_all)
  # The status line reaches the bottom-right cell, which some terminals scroll on when it
  # is written: it shows the status line's rendition all the same.
  [[ "$(echo "$walked" | sed -n 25p)" == *"F10=Quit " ]] ||
    fail "$name: the bottom-right cell is not the status line's: $(echo "$walked" | sed -n 25p | cat -v)"
  # A change of size makes the program clear the terminal and draw every cell again.
  tmux -L "$E2E_SOCKET" resize-window -t gs -x 100 -y 30
  settled pane_colors_all >/dev/null
  tmux -L "$E2E_SOCKET" resize-window -t gs -x 80 -y 25
  repainted=$(settled pane_colors_all)
  if [[ "$walked" != "$repainted" ]]; then
    diff <(echo "$walked" | cat -v) <(echo "$repainted" | cat -v) >&2 || true
    fail "$name: the screen after the walk differs from the same screen drawn whole"
  fi
  send_keys F10
  wait_for "Exit Program? (Y/N)"
  send_keys y
  expect_eq "$(wait_exit)" 0 "$name: the exit status"
}

seed=1
# ansi: writing the bottom-right cell scrolls the screen.
for term in xterm-256color tmux-256color screen linux vt100 ansi; do
  E2E_TERM=$term
  # Under tmux there is no console mouse server; the library's client for it, tried on
  # the linux type, keeps a few bytes when it finds none, which a sanitizer build reports.
  if [[ $term == linux ]]; then export NCURSES_GPM_TERMS=none; else unset NCURSES_GPM_TERMS; fi
  walk "$term" $((seed++))
done
unset NCURSES_GPM_TERMS
E2E_TERM=xterm-256color E2E_LOCALE=C  # line drawing from the terminal's own set
walk line-drawing $((seed++))
# Whole renditions from the normal one, which here does not leave the line-drawing set.
E2E_TERM=xterm-mono E2E_LOCALE=C
walk line-drawing-mono $((seed++))
echo "output ok"
