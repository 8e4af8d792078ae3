#!/usr/bin/env bash
# Bytes per key on a walk through the menus against the bound of the cells each key
# changes, on xterm-256color, tmux-256color, screen, linux and vt100 (BENCH_TERMS), with
# the peak memory on each.
# Usage: bench/cell-bound.sh [build folder]
source "$(dirname "$0")/common.sh"
python3 "$BENCH_DIR/cell_bound.py" --cwd "$SEASON" \
  ${BENCH_TERMS:+--terms "$BENCH_TERMS"} ${BENCH_KEYS:+--keys "$BENCH_KEYS"} -- "$GRIDSAGE"
