"""Turns the sources of a played sample season into a results file in the public data
sets' columns (one game row and two team statistics rows per game, joined by id) and a copy
of the sources whose current-season games have no results yet.

Usage: season_results.py PLAYED_SOURCES UNPLAYED_SOURCES RESULTS_CSV
"""
import csv
import shutil
import sys

played, unplayed, results = sys.argv[1:4]
shutil.copytree(played, unplayed)
STATS = ["points", "rushing_yards", "passing_yards", "turnovers"]
with open(f"{played}/schedule.csv", newline="") as f:
    rows = list(csv.DictReader(f))
columns = list(rows[0].keys())
with open(results, "w", newline="") as out:
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["id", "season", "week", "home_team", "away_team", "home_points", "away_points",
                "game_id", "school", "home_away", "points", "rushing_yards",
                "net_passing_yards", "turnovers"])
    for n, r in enumerate(rows, 1):
        if not r["home_points"] and not r["away_points"]:
            continue
        w.writerow([n, 1996, r["week"], r["home_team"], r["away_team"], r["home_points"],
                    r["away_points"], "", "", "", "", "", "", ""])
        for side in ("home", "away"):
            w.writerow(["", "", "", "", "", "", "", n, r[f"{side}_team"], side] +
                       [r[f"{side}_{s}"] for s in STATS])
for r in rows:
    for side in ("home", "away"):
        for s in STATS:
            r[f"{side}_{s}"] = ""
    r["copy_of"] = ""
with open(f"{unplayed}/schedule.csv", "w", newline="") as f:
    w = csv.DictWriter(f, columns, lineterminator="\n")
    w.writeheader()
    w.writerows(rows)
with open(f"{unplayed}/totals.csv") as f:
    kept = [line for line in f if not line.startswith("1996,")]
with open(f"{unplayed}/totals.csv", "w") as f:
    f.writelines(kept)
