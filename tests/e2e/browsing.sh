#!/usr/bin/env bash
# The browsing commands on a season that the sample tool simulates with another seed and
# every week played, run in the bowl week: Missing Data finds nothing left of week 15 and
# says so, Team Schedules shows the first team's previous season with the record worked
# out here from the sources, and View Database lists that team's games of this season.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

src="$E2E_TMP/held-sources"
dir="$E2E_TMP/held"
"$GRIDSAGE_DATA" sample "$src" --seed 7 --weeks-played 15 >"$E2E_TMP/sample.log" 2>&1 ||
  fail "the held-out season could not be simulated"
"$GRIDSAGE_DATA" build "$src" "$dir" >"$E2E_TMP/held.log" 2>&1 ||
  fail "the held-out season could not be built"
E2E_FAKE_DATE='1996-12-20 12:00:00'  # after week 15: the bowl week

team=$(awk -F, 'NR == 2 { print $2 }' "$src/teams.csv")
# "MM/DD" of a week of a season from the sources.
week_date() {
  awk -F, -v s="$1" -v w="$2" '$1 == s && $2 == w { print substr($3, 6, 2) "/" substr($3, 9, 2) }' \
    "$src/weeks.csv"
}
# The team's games of a season's source, one a line: week, opponent, points for, points
# against, and "at" when the team played at the opponent's home.
games_of() {
  awk -F, -v t="$team" 'NR > 1 && $13 == "" && ($2 == t || $3 == t) {
    if ($2 == t) print $1 "," $3 "," $5 "," $9 ",at"; else print $1 "," $2 "," $9 "," $5 ",vs" }' "$1"
}
# The opponent as a game line shows it: 14 characters at most, in capitals at its home.
shown_name() { local name=${1:0:14}; [[ $2 == at ]] && name=${name^^}; echo "$name"; }

start_gridsage "$dir"
wait_for "F10=Quit"

# (a) Missing Data: every game of week 15 is entered.
send_keys M-d
wait_for "Missing Data..."
send_keys Down Enter
wait_for "All Data Entered For Week # 15"
send_keys x
wait_gone "All Data Entered"

# (b) Team Schedules of 1995 for the first team.
previous=$(games_of "$src/previous_season.csv")
n=$(grep -c . <<<"$previous")
read -r wins losses ties < <(awk -F, '$3 + $4 != 0 { if ($3 > $4) w++; else if ($3 < $4) l++; else t++ }
  END { print w + 0, l + 0, t + 0 }' <<<"$previous")
IFS=, read -r week opponent _ _ where <<<"$(head -n 1 <<<"$previous")"
opponent=$(shown_name "$opponent" "$where")
send_keys t Enter
wait_for "1995 Schedules"
send_keys Down Enter
wait_for "╔════════════════╗"
send_keys Enter
wait_for "1995 Schedule For $team"
top=$((16 - n))
expect_contains "$(row "$top")" "1995 Schedule For $team" "the title on the window's top row"
expect_contains "$(row $((top + 1)))" "Record:  $wins- $losses- $ties  (" "the record of the sources"
expect_contains "$(row $((top + 6)))" "$(week_date 1995 "$week")  $opponent" "the first game"
send_keys x
wait_gone "1995 Schedule For"
send_keys Escape
wait_gone "1995 Schedules"

# (c) View Database of this season for the same team.
current=$(games_of "$src/schedule.csv")
IFS=, read -r week opponent _ _ where <<<"$(head -n 1 <<<"$current")"
opponent=$(shown_name "$opponent" "$where")
send_keys v Enter
wait_for "╔════════════════╗"
send_keys Enter
wait_for "Database For $team"
expect_contains "$(row 9)" "$(week_date 1996 "$week")  $opponent" "the first game of this season"
send_keys x
wait_gone "Database For $team"
send_keys Escape
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" "0" "the exit status"
echo "browsing ok"
