#!/usr/bin/env bash
# The data tool's import and backtest on a whole season: a sample season with all fifteen
# weeks played is turned into a results file in the public data sets' columns and a season
# folder whose 1996 games have no results yet; then
#   - the import of the whole season's results (both copies of every game, graded),
#   - the backtest of that season and of the previous one,
# are timed (best of five runs), with the backtest's cost per game rated.
# Usage: bash bench/import-backtest.sh [build folder]
source "$(dirname "$0")/data_tool.sh"

"$TOOL" sample "$tmp/played" --seed 1996 --weeks-played 15 >/dev/null
cp "$SOURCE_DIR/data/help.txt" "$SOURCE_DIR/data/opening.txt" "$SOURCE_DIR/data/aliases.csv" \
  "$tmp/played/"
python3 "$BENCH_DIR/season_results.py" "$tmp/played" "$tmp/unplayed" "$tmp/results.csv"
"$TOOL" build "$tmp/unplayed" "$tmp/season" >/dev/null
games=$(grep -c "^[0-9]" "$tmp/results.csv")  # game rows; statistics rows start with a comma

# Each timed run works on a fresh copy of the season.
copy_season() { rm -rf "$tmp/run" && cp -r "$tmp/season" "$tmp/run"; }

import_s=$(best_of_five copy_season "$TOOL" import results "$tmp/results.csv" "$tmp/run")
"$TOOL" import results "$tmp/results.csv" "$tmp/season" >/dev/null
rated_current=$("$TOOL" backtest "$tmp/season" | sed -n 2p | cut -d' ' -f1)
rated_previous=$("$TOOL" backtest "$tmp/season" --season previous | sed -n 2p | cut -d' ' -f1)
current_s=$(best_of_five copy_season "$TOOL" backtest "$tmp/season" --last-year on)
previous_s=$(best_of_five copy_season "$TOOL" backtest "$tmp/season" --season previous)

per_game() { echo "scale=1; $1 * 1000000 / $2" | bc; }
printf 'import results: %d games in %.3f s (%s us a game)\n' "$games" "$import_s" \
  "$(per_game "$import_s" "$games")"
printf 'backtest 1996 (last year on): %d games rated in %.3f s (%s us a game)\n' \
  "$rated_current" "$current_s" "$(per_game "$current_s" "$rated_current")"
printf 'backtest 1995: %d games rated in %.3f s (%s us a game)\n' "$rated_previous" \
  "$previous_s" "$(per_game "$previous_s" "$rated_previous")"
