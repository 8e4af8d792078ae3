#!/usr/bin/env bash
# Rates every game of every week of the shipped season from its files, the way the Picks
# command rates one game (bench/rate_week.cpp): microseconds per game in a pass over the
# week that opens and reads the files once, and with the files already read; the share of
# the pass spent in the kernel; and the bytes read per game against the fewest that the walk
# of the team totals needs.
#   bash bench/rate-week.sh [build folder, default build] [repetitions, default 200]
source "$(dirname "$0")/common.sh"
repetitions=${2:-200}
g++ -std=c++20 -O2 -I"$SOURCE_DIR/src" "$BENCH_DIR/rate_week.cpp" \
  "$BUILD_DIR/src/analysis/libgs_analysis.a" "$BUILD_DIR/src/database/libgs_database.a" \
  "$BUILD_DIR/src/core/libgs_core.a" -o "$BENCH_TMP/rate_week"
"$BENCH_TMP/rate_week" "$SEASON" "$repetitions"
