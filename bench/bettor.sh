#!/usr/bin/env bash
# The bettor's commands of the data tool, timed as a user runs them (the whole process,
# the fastest of five runs):
#   - picks: the games of a week rated as the Picks screen rates them, on the largest week
#     of the sample season and of a simulated season of 160 tracked teams;
#   - clv: the closing-line value of a season of 500 bets, from the folder's own lines and
#     from a lines export of every game, which also rates the program's picks at the
#     opening spread;
#   - backtest: five simulated seasons (sample seeds 1..5, every week played) at once.
#   bash bench/bettor.sh [build folder, default build]
source "$(dirname "$0")/common.sh"
cmake --build "$BUILD_DIR" --target make_bets >/dev/null
TOOL=$GRIDSAGE_DATA
tmp=$BENCH_TMP

source "$BENCH_DIR/timing.sh"
ms() { echo "scale=1; $1 * 1000 / 1" | bc; }

# The week of the sample with the most games between tracked teams.
best_week=1 best_games=0
for w in $(seq 1 15); do
  n=$("$TOOL" picks "$SEASON" --week "$w" | sed -n 1p | sed 's/.*: \([0-9]*\) games.*/\1/')
  if ((n > best_games)); then best_week=$w best_games=$n; fi
done
picks_s=$(best_of_five : "$TOOL" picks "$SEASON" --week "$best_week" --csv "$tmp/picks.csv")
printf 'picks, week %d of the sample: %d games in %s ms\n' "$best_week" "$best_games" \
  "$(ms "$picks_s")"
if "$TOOL" sample --help | grep -q -- --teams; then
  "$TOOL" sample "$tmp/big-src" --seed 7 --year 2021 --teams 160 >/dev/null
  "$TOOL" build "$tmp/big-src" "$tmp/big" >/dev/null
  big_week=1 big_games=0
  for w in $(seq 0 16); do
    n=$("$TOOL" picks "$tmp/big" --week "$w" 2>/dev/null | sed -n 1p |
      sed 's/.*: \([0-9]*\) games.*/\1/') || n=0
    if ((${n:-0} > big_games)); then big_week=$w big_games=$n; fi
  done
  big_s=$(best_of_five : "$TOOL" picks "$tmp/big" --week "$big_week")
  printf 'picks, week %d of a 160-team season: %d games in %s ms\n' "$big_week" "$big_games" \
    "$(ms "$big_s")"
fi

cp -r "$SEASON" "$tmp/ledger"
"$BUILD_DIR/bench/make_bets" "$tmp/ledger" 500
clv_s=$(best_of_five : "$TOOL" clv "$tmp/ledger" --csv "$tmp/clv.csv")
# A lines export of every game of the backtest's CSV, opening a point off the close.
"$TOOL" backtest "$tmp/ledger" --csv "$tmp/games.csv" >/dev/null
awk -F, 'NR == 1 { print "season,week,home_team,away_team,provider,spread,spread_open,over_under,over_under_open"; next }
  { open = $4 + (NR % 2 ? 1 : -1); print "1996," $1 "," $3 "," $2 ",bench," $4 "," open "," $5 "," $5 }' \
  "$tmp/games.csv" >"$tmp/lines.csv"
clv_lines_s=$(best_of_five : "$TOOL" clv "$tmp/ledger" --lines "$tmp/lines.csv")
bets=$(("$(stat -c %s "$tmp/ledger/BETS96C.DAT")" / 22))
printf 'clv, %d bets, the folder'\''s lines: %s ms; a lines export of %d games: %s ms\n' "$bets" \
  "$(ms "$clv_s")" "$(($(wc -l <"$tmp/lines.csv") - 1))" "$(ms "$clv_lines_s")"

folders=()
for seed in 1 2 3 4 5; do
  "$TOOL" sample "$tmp/src$seed" --seed "$seed" --weeks-played 15 >/dev/null
  "$TOOL" build "$tmp/src$seed" "$tmp/s$seed" >/dev/null
  folders+=("$tmp/s$seed")
done
games=$("$TOOL" backtest "${folders[@]}" | grep -m1 'seasons together' | sed 's/.*: \([0-9]*\) games.*/\1/')
five_s=$(best_of_five : "$TOOL" backtest "${folders[@]}" --csv "$tmp/five.csv" --svg "$tmp/five.svg")
printf 'backtest of five seasons (%d games): %s ms\n' "$games" "$(ms "$five_s")"
