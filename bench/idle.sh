#!/usr/bin/env bash
# Idle cost at a key wait: the program sits at its main menu for 10 s; CPU time and
# context switches from /proc, then the system calls of another 10 s under strace.
# Usage: bench/idle.sh [build folder]
source "$(dirname "$0")/common.sh"
python3 "$HARNESS" idle --marker "$MENU_MARKER" --seconds "${IDLE_SECONDS:-10}" \
  --cwd "$SEASON" --strace-out "$BENCH_TMP/strace.txt" -- "$GRIDSAGE"
