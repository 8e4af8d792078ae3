#!/usr/bin/env bash
# A season made from the public exports (the fixtures of tests/imports), kept current by
# a weekly update (and the same week again, which changes nothing), checked, and opened in
# the program on a real terminal in its week 3: the week's games in Picks with their lines.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
exports=$(realpath "$(dirname "$0")/../imports/fixtures/public")
dir="$E2E_TMP/season2026"

out=$("$GRIDSAGE_DATA" season "$dir" --games "$exports/games_2026_week1.csv" \
  --team-stats "$exports/team_stats_2026_week1.csv" --lines "$exports/lines_2026.csv" \
  --previous-games "$exports/games_2025.csv" --previous-team-stats "$exports/team_stats_2025.csv" \
  --track "Big Ten,SEC" --provider consensus,sportsbook 2>&1) || fail "season: $out"
expect_contains "$out" "2026: 8 tracked teams in 2 conferences, 5 further opponents" "season"
out=$("$GRIDSAGE_DATA" check "$dir" 2>&1) || fail "check: $out"
out=$("$GRIDSAGE_DATA" update "$dir" "$exports/games_2026_week2.csv" \
  "$exports/team_stats_2026_week2.csv" 2>&1) || fail "update: $out"
expect_contains "$out" "4 games entered" "the week's update"
before=$(cd "$dir" && md5sum ./*)
out=$("$GRIDSAGE_DATA" update "$dir" "$exports/games_2026_week2.csv" \
  "$exports/team_stats_2026_week2.csv" 2>&1) || fail "update again: $out"
expect_contains "$out" "0 games entered" "the week again"
expect_eq "$(cd "$dir" && md5sum ./*)" "$before" "the week again changes no file"

# Thursday 17 September 2026: the week of Saturday the 19th, the season's week 3.
E2E_FAKE_DATE='2026-09-17 12:00:00'
start_gridsage "$dir"
wait_for "F10=Quit"
expect_contains "$(pane)" "Season 2026 · from the public data exports" "the opening screen"
send_keys M-a
wait_for "Picks..."
send_keys Enter
wait_for "Alabama"
expect_contains "$(pane)" "Ohio State" "a game of the week"
send_keys Escape
wait_gone "Ohio State"
# Missing Data finds every result of the week before entered, and names it by its number.
send_keys M-d
wait_for "Missing Data..."
send_keys Down Enter
wait_for "All Data Entered For Week # 2"
send_keys Escape
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status"

# Without the previous season's exports the program keeps Last Year's Stats off, even in
# the first weeks, and its toggle says why.
nodir="$E2E_TMP/noprevious"
out=$("$GRIDSAGE_DATA" season "$nodir" --games "$exports/games_2026_week1.csv" \
  --track "Big Ten,SEC" 2>&1) || fail "season without the previous one: $out"
expect_contains "$out" "no previous season: Last Year's Stats stays off" "season says so"
E2E_FAKE_DATE='2026-09-03 12:00:00'
start_gridsage "$nodir"
wait_for "F10=Quit"
send_keys M-s
wait_for "Last Year's Stats"
expect_eq "$(pane | grep -c "Last Year's Stats   √")" 0 "no check mark in week 1"
send_keys Down Down Down Down Enter
wait_for "Last Year's Stats stays off: the season has no 2025 games.  Press a key."
send_keys Enter
wait_gone "stays off"
send_keys Escape F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "exit status"
echo "public season ok"
