#!/usr/bin/env bash
# A terminal without colours (vt100): the menu bar's open title, a pull-down's highlight,
# its unavailable item and its plain items each look different, in the default scheme and
# in the two monochrome schemes.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
E2E_TERM=vt100

# The Settings pull-down: "Date Of Games..." highlighted, "Vigorish..." plain, "Screen
# Colors..." unavailable without colours.
check_scheme() {
  local name=$1 scheme=$2
  local dir
  dir=$(new_season "$name")
  if [[ -n "$scheme" ]]; then
    printf "\\x$(printf %02x "$scheme")\\x00\\x64\\x00\\x00\\x00\\x0b\\x00\\x00\\x00" >"$dir/CONFIG.DAT"
  fi
  start_gridsage "$dir"
  wait_for "F10=Quit"
  send_keys M-s
  wait_for "│ Screen Colors..."
  local row_of
  row_of() { pane | grep -nF "$1" | head -n 1 | cut -d: -f1; }
  local high plain off column bar open
  column=$(column_of "$(row_of "Date Of Games...")" "Date Of Games...")
  high=$(cell_look "$(row_of "Date Of Games...")" "$column")
  plain=$(cell_look "$(row_of "Vigorish...")" "$column")
  off=$(cell_look "$(row_of "Screen Colors...")" "$column")
  bar=$(cell_look 1 "$(column_of 1 Data)")
  open=$(cell_look 1 "$(column_of 1 Settings)")
  [[ "$high" != "$plain" && "$high" != "$off" && "$plain" != "$off" ]] ||
    fail "$name: highlight [$high], plain item [$plain] and unavailable item [$off] must differ"
  [[ "$open" != "$bar" ]] || fail "$name: the open title [$open] looks like the others [$bar]"
  expect_eq "$plain" "$bar" "$name: the items and the bar's titles"
  send_keys Escape F10
  wait_for "Exit Program? (Y/N)"
  send_keys y
  expect_eq "$(wait_exit)" 0 "$name: the exit status"
  echo "$name: highlight [$high], plain [$plain], unavailable [$off], open title [$open]"
}

check_scheme default ""
check_scheme monochrome 1
check_scheme reverse-monochrome 2
check_scheme yellow-green 7
