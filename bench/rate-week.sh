#!/usr/bin/env bash
# Rates every game of every week of the shipped season, and of a simulated 2021 season of
# 130 tracked teams, from its files, the way the Picks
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
# The same on a simulated season of the larger geometry: 2021, 130 tracked teams.
"$GRIDSAGE_DATA" sample "$BENCH_TMP/sources-2021" --year 2021 --teams 130 --seed 2021 >/dev/null
"$GRIDSAGE_DATA" build "$BENCH_TMP/sources-2021" "$BENCH_TMP/season-2021" >/dev/null
echo
"$BUILD_DIR/bench/rate_week" "$BENCH_TMP/season-2021" "$repetitions"
