#!/usr/bin/env bash
# Rates every game of every week of the shipped season from its files, the way the Picks
# command rates one game (bench/rate_week.cpp): microseconds per game in a pass over the
# week that opens and reads the files once, and with the files already read; the share of
# the pass spent in the kernel; and the bytes read per game against the fewest that the walk
# of the team totals needs.
#   bash bench/rate-week.sh [build folder, default build] [repetitions, default 200]
source "$(dirname "$0")/common.sh"
repetitions=${2:-200}
# The program is a target of the build (bench/CMakeLists.txt), built with the tests.
cmake --build "$BUILD_DIR" --target rate_week >/dev/null
"$BUILD_DIR/bench/rate_week" "$SEASON" "$repetitions"
