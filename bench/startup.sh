#!/usr/bin/env bash
# Start-up time to the first full screen, against dialog --menu in the same 80 x 25
# pseudo-terminal (dialog is installed when missing). Medians of 20 runs.
# Usage: bench/startup.sh [build folder]
source "$(dirname "$0")/common.sh"
if ! command -v dialog >/dev/null; then
  apt-get install -y dialog >/dev/null 2>&1 || { apt-get update >/dev/null && apt-get install -y dialog >/dev/null; }
fi
RUNS=${BENCH_RUNS:-20}
echo "== gridsage"
python3 "$HARNESS" startup --runs "$RUNS" --marker "$MENU_MARKER" --cwd "$SEASON" -- "$GRIDSAGE"
echo "== dialog --menu"
python3 "$HARNESS" startup --runs "$RUNS" --marker "Third" -- \
  dialog --menu "Choose one" 20 60 10 1 First 2 Second 3 Third
