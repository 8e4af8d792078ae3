#!/usr/bin/env bash
# The data tool on a whole FBS-sized season from the public exports (simulated by
# public_exports.py: about 860 games, 1,720 team statistics rows, 3,440 line rows of four
# providers), timed as the fastest of five runs:
#   - `season` from the exports of the finished season (every game and its statistics),
#   - `update` of one week (the games export with that week played, its statistics, the
#     lines) on a season made from the exports of the weeks before,
# side by side with `import results` of the sample season's whole results.
# Usage: bash bench/public-season.sh [build folder]
source "$(dirname "$0")/data_tool.sh"

mkdir "$tmp/exports"
python3 "$BENCH_DIR/public_exports.py" "$tmp/exports" 2026 5
E="$tmp/exports"
PROVIDERS="consensus,house one,house two,house three"

fresh_folder() { rm -rf "$tmp/run"; }
copy_week_five() { rm -rf "$tmp/run" && cp -r "$tmp/week5" "$tmp/run"; }
copy_sample() { rm -rf "$tmp/run" && cp -r "$tmp/sample" "$tmp/run"; }

season_s=$(best_of_five fresh_folder "$TOOL" season "$tmp/run" --games "$E/final_games.csv" \
  --team-stats "$E/final_stats.csv" --lines "$E/lines.csv" --provider "$PROVIDERS")
"$TOOL" season "$tmp/week5" --games "$E/games.csv" --team-stats "$E/team_stats.csv" \
  --lines "$E/lines.csv" --provider "$PROVIDERS" >/dev/null
update_s=$(best_of_five copy_week_five "$TOOL" update "$tmp/run" "$E/week_games.csv" \
  "$E/week_stats.csv" "$E/lines.csv")
week_games=$(($(wc -l <"$E/week_stats.csv") / 2))

"$TOOL" sample "$tmp/played" --seed 1996 --weeks-played 15 >/dev/null
cp "$SOURCE_DIR/data/help.txt" "$SOURCE_DIR/data/opening.txt" "$SOURCE_DIR/data/aliases.csv" \
  "$tmp/played/"
python3 "$BENCH_DIR/season_results.py" "$tmp/played" "$tmp/unplayed" "$tmp/results.csv"
"$TOOL" build "$tmp/unplayed" "$tmp/sample" >/dev/null
import_s=$(best_of_five copy_sample "$TOOL" import results "$tmp/results.csv" "$tmp/run")
sample_games=$(grep -c "^[0-9]" "$tmp/results.csv")

games=$(grep -c "T23:30" "$E/final_games.csv")
stats=$(($(wc -l <"$E/final_stats.csv") - 1))
lines=$(($(wc -l <"$E/lines.csv") - 1))
printf 'season: %d games, %d statistics rows, %d line rows in %.3f s\n' "$games" "$stats" \
  "$lines" "$season_s"
printf 'update of one week: %d games (and the whole games and lines exports) in %.3f s\n' \
  "$week_games" "$update_s"
printf 'import results on the sample: %d games in %.3f s\n' "$sample_games" "$import_s"
