# A week of the shipped season's results for the import tests. Source it; then
#   unplayed_sources from to week   copy the sources in from to to, the week's results blank
#   results_csv sources week file   that week's results as a CSV file in the public data
#                                   sets' columns: a game row and two statistics rows a game

unplayed_sources() {
  cp -r "$1" "$2"
  awk -F, -v OFS=, -v week="$3" '$1 == week { for (f = 5; f <= 12; ++f) $f = "" } { print }' \
    "$1/schedule.csv" >"$2/schedule.csv"
}

results_csv() {
  awk -F, -v OFS=, -v week="$2" '
    NR == 1 { print "id,season,week,home_team,away_team,home_points,away_points,game_id," \
                    "school,home_away,points,rushing_yards,net_passing_yards,turnovers" }
    NR > 1 && $1 == week {
      print NR, 1996, week, $3, $2, $9, $5, "", "", "", "", "", "", ""
      print "", "", "", "", "", "", "", NR, $3, "home", $9, $10, $11, $12
      print "", "", "", "", "", "", "", NR, $2, "away", $5, $6, $7, $8
    }' "$1/schedule.csv" >"$3"
}
