#!/usr/bin/env bash
# Every menu command on a season of the larger geometry, simulated for 2021 with 130
# tracked teams (16 weeks, a week 0, 45 postseason games): the lists scroll to their last
# team, conference and postseason game, a team with a week-0 and a week-1 game shows both
# in its schedule, and every window closes onto the menu it came from.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

src="$E2E_TMP/sources-2021"
dir="$E2E_TMP/season-2021"
"$GRIDSAGE_DATA" sample "$src" --year 2021 --teams 130 --seed 2021 >"$E2E_TMP/sample.log" 2>&1 ||
  fail "the 2021 season could not be simulated: $(cat "$E2E_TMP/sample.log")"
"$GRIDSAGE_DATA" build "$src" "$dir" >"$E2E_TMP/build-2021.log" 2>&1 ||
  fail "the 2021 season could not be built: $(cat "$E2E_TMP/build-2021.log")"
E2E_FAKE_DATE='2021-10-01 12:00:00'  # the week of 10/02/21

# A source table's column by name.
column() { awk -F, -v name="$2" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) c = i; next } { print $c }' "$1"; }
last_team=$(column "$src/teams.csv" school | tail -n 1)
last_conference=$(column "$src/conferences.csv" name | tail -n 1)
bowls=$(column "$src/bowls.csv" bowl | tail -n 1)
last_away=$(column "$src/bowls.csv" away_team | tail -n 1)
last_home=$(column "$src/bowls.csv" home_team | tail -n 1)
# The first tracked team (by id) with a game in week 0 and one in week 1.
read -r early_id early_team < <(awk -F, '
  FNR == 1 { next }
  FILENAME ~ /teams.csv$/ { id[$2] = $1; name[$1] = $2; next }
  $1 == 0 { zero[$2] = zero[$3] = 1 }
  $1 == 1 { one[$2] = one[$3] = 1 }
  END { for (t = 1; t in name; t++) if (zero[name[t]] && one[name[t]]) { print t, name[t]; exit } }
' "$src/teams.csv" "$src/schedule.csv")
[[ -n "$early_team" ]] || fail "the simulated season has no team with games in weeks 0 and 1"
week_date() { awk -F, -v w="$1" '$1 == 2021 && $2 == w { print substr($3, 6, 2) "/" substr($3, 9, 2) }' "$src/weeks.csv"; }

start_gridsage "$dir"
wait_for "F10=Quit"
home=$(pane)

# Runs an item: the pull-down of a menu by its Alt letter, its first item highlighted
# (Home), then the keys that move the highlight onto the item (the item's letters: an item
# that is unavailable is passed over), and Enter.
open_item() {
  send_keys "M-$1"
  wait_for "│ $2"
  send_keys Home "${@:3}" Enter
}
# A team list scrolled to its end shows the last team.
team_list_end() {
  wait_for "╔════════════════╗"
  send_keys End
  wait_for "║ $last_team"
}

# F1=Help on the bar.
send_keys Enter
wait_for "Gridsage keeps"
send_keys Escape
wait_screen "$home" "the help on the bar title did not close"

# Data Entry: the last team's weeks.
open_item d "Data Entry..."
team_list_end
send_keys Enter
wait_for "║ 0   "  # the weeks by the season's numbers, week 0 first
wait_for "║ 15  "
send_keys Escape
wait_gone "║ 15  "
send_keys Escape

# Missing Data: the teams of the last week still to be entered, or none.
open_item d "Data Entry..." m
poll "$E2E_WAIT" pane_shows "All Data Entered" || poll "$E2E_WAIT" pane_shows "╔════════════════╗" ||
  fail "Missing Data showed neither its list nor its notice"
send_keys Escape
send_keys Escape

# Team Schedules: the season's year, and a team's week-0 and week-1 games both shown.
open_item d "Data Entry..." t
wait_for "2021 Schedules"
expect_contains "$(pane)" "2020 Schedules" "the previous season's entry"
send_keys Home Enter
wait_for "╔════════════════╗"
send_keys Home
for ((k = 1; k < early_id; k++)); do send_keys Down; done
send_keys Enter
wait_for "2021 Schedule For $early_team"
expect_contains "$(pane)" "$(week_date 0)  " "the week-0 game"
expect_contains "$(pane)" "$(week_date 1)  " "the week-1 game"
send_keys x
wait_gone "2021 Schedule For"
# The postseason games follow on a second window when the season is longer than one.
poll 2 pane_lacks "Schedule For" || send_keys x
send_keys Escape
wait_gone "2021 Schedules"

# Turnovers: the season's conferences, the last of them shown.
open_item d "Data Entry..." t t
wait_for "╔════"
send_keys End
wait_for "║ $last_conference"
send_keys Enter
wait_for "$last_conference"
wait_for "Team            GA  TA   +/-  Gms   Avg GA   Avg TA"
send_keys x
poll 2 pane_lacks "Avg GA" || send_keys x
wait_gone "Avg GA"

# View Database: the last team's games, page by page.
open_item d "Data Entry..." v
team_list_end
send_keys Enter
wait_for "Database For $last_team"
for ((k = 0; k < 3; k++)); do pane_shows "Database For" && send_keys x && sleep 0.2; done
wait_gone "Database For"
send_keys Escape

# Import Data: no IMPORT.CSV in the folder.
open_item d "Data Entry..." i
wait_for "There is no IMPORT.CSV in the season folder"
send_keys Escape
wait_gone "There is no IMPORT.CSV"
send_keys Escape

# Picks: the week's games, the last one chosen, Esc at its spread.
open_item a "Picks..."
wait_for " vs. "
send_keys End Enter
wait_for "Enter The Spread For"
send_keys Escape
wait_gone "Enter The Spread For"
send_keys Escape
wait_gone " vs. "

# Reports: the week's bets viewed and the year-to-date report printed.
open_item r "View..."
wait_for "YTD Bets"
send_keys Enter
wait_for "Bets For Weekend Of"
send_keys Escape
wait_gone "Bets For Weekend Of"
open_item r "View..." p
wait_for "YTD Bets"
send_keys End Enter
wait_for "Report Printed ...  Press Any Key To Continue"
grep -q "Year To Date Betting Results" "$dir/PRINTER.TXT" || fail "PRINTER.TXT has no year-to-date report"
send_keys x
wait_gone "Report Printed"

# Settings: the postseason chosen as the date of games, and its games in Picks by name.
open_item s "Date Of Games..."
wait_for "╔══════════╗"
send_keys End
wait_for "║ Bowls"
send_keys Enter
wait_gone "║ Bowls"
open_item a "Picks..."
wait_for "║ $(column "$src/bowls.csv" away_team | head -n 1)"
send_keys End
last_game=$(printf '%-14s vs. %-14s' "$last_away" "${last_home^^}")
wait_for "║ $last_game"
expect_eq "$bowls" 45 "the simulated postseason games"
send_keys Escape
wait_gone "║ $last_game"
open_item s "Date Of Games..." v
wait_for "Manual Vig"
send_keys Escape
wait_gone "Manual Vig"
open_item s "Date Of Games..." h
team_list_end
send_keys Escape
open_item s "Date Of Games..." p
wait_for "╔═══"
send_keys Escape
open_item s "Date Of Games..." l
open_item s "Date Of Games..." d
open_item s "Date Of Games..." s
wait_for "Reverse Monochrome"
send_keys Escape
wait_gone "Reverse Monochrome"
open_item s "Date Of Games..." c
wait_for "Week Number... 16"
expect_contains "$(pane)" "Date Of Games...Bowls" "the postseason as the date of games"
send_keys x
wait_gone "Week Number..."

# Misc: the calculator, the calendar and DOS Access.
open_item m "Calculator"
wait_for "╡ Calculator ╞"
send_keys Escape
wait_gone "╡ Calculator ╞"
open_item m "Calculator" c
wait_for "Su Mo Tu We Th Fr Sa"
send_keys Escape
wait_gone "Su Mo Tu We Th Fr Sa"
open_item m "Calculator" d
wait_for "Type EXIT to return to Gridsage..."
send_keys 'exit' Enter
wait_for "│ DOS Access"

# F10=Quit, the title right of Misc.
send_keys Right
wait_gone "│ DOS Access"
send_keys Enter
expect_eq "$(wait_exit)" 0 "the exit status after F10=Quit"
echo "larger season ok"
