#!/usr/bin/env bash
# Bytes sent to the terminal per key in the 80-team pick list: a move of the highlight, a
# move that scrolls, PgDn and PgUp, and keys that change nothing.
# Usage: bench/picklist-bytes.sh [build folder]
source "$(dirname "$0")/common.sh"
python3 "$BENCH_DIR/picklist_bytes.py" --cwd "$SEASON" -- "$GRIDSAGE"
