#!/usr/bin/env bash
# Bytes sent to the terminal per key while browsing the menus, and the peak memory.
# Usage: bench/keys.sh [build folder]
source "$(dirname "$0")/common.sh"
KEYS="Right,Down,Down,Down,Up,Right,Right,Left,Escape,Right,Down,Down,Escape,Alt+d,Down,Escape,F1,Escape,F10,n"
python3 "$HARNESS" keys --marker "$MENU_MARKER" --keys "${BENCH_KEYS:-$KEYS}" \
  --cwd "$SEASON" -- "$GRIDSAGE"
