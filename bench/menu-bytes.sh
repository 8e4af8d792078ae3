#!/usr/bin/env bash
# Bytes sent to the terminal per key in the menu bar: moves inside a pull-down against
# 2 x (W + 2) + 30, switches between pull-downs, and keys that change nothing.
# Usage: bench/menu-bytes.sh [build folder]
source "$(dirname "$0")/common.sh"
python3 "$BENCH_DIR/menu_bytes.py" --cwd "$SEASON" -- "$GRIDSAGE"
