"""Writes simulated public data exports of a whole FBS-sized season, in the exports' own
columns: the games export (camelCase, byte order mark, CR LF), the flattened team game
statistics export and the betting lines export (four providers, opening and closing lines),
for the benchmark of `season` and `update`.

Usage: python3 public_exports.py OUT_DIR YEAR PLAYED_WEEKS
  OUT_DIR/games.csv        every game of the season, scores of weeks <= PLAYED_WEEKS
  OUT_DIR/team_stats.csv   statistics of the played games
  OUT_DIR/week_games.csv   the games export with week PLAYED_WEEKS + 1 played too
  OUT_DIR/week_stats.csv   the statistics of that week alone
  OUT_DIR/lines.csv        every game's lines
The teams, conferences and results are made up (a seeded generator)."""
import datetime
import random
import sys

out, year, played = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(year)
CONFERENCES = ["Atlantic", "Pacific", "Mountain", "Plains", "Southern", "Northern",
               "Eastern", "Western", "Central", "Coastal"]
teams = []
for c, name in enumerate(CONFERENCES):
    for k in range(13):
        teams.append((f"{name} U{k + 1}", name, "fbs"))
for k in range(4):
    teams.append((f"Free School {k + 1}", "FBS Independents", "fbs"))
fcs = [(f"FCS School {k + 1}", "Lower League", "fcs") for k in range(60)]
saturday = datetime.date(year, 8, 29)
while saturday.weekday() != 5:
    saturday += datetime.timedelta(days=1)

games = []  # (week, date, home, away, neutral, postseason, notes)
for week in range(0, 15):
    pool = rng.sample(teams, 116 if week else 16)  # the others have a bye
    date = saturday + datetime.timedelta(days=7 * week)
    for i in range(0, len(pool) - 1, 2):
        home, away = pool[i], pool[i + 1]
        if rng.random() < 0.07:
            away = rng.choice(fcs)
        games.append((week, date, home, away, rng.random() < 0.02, False, ""))
bowl_day = saturday + datetime.timedelta(days=7 * 16)
bowlers = rng.sample(teams, 82)
for b in range(41):
    games.append((1, bowl_day + datetime.timedelta(days=b // 3), bowlers[2 * b],
                  bowlers[2 * b + 1], True, True, f"Sim Number {b + 1} Bowl presented by Nobody"))

rows = []
for n, (week, date, home, away, neutral, post, notes) in enumerate(games):
    hs, as_ = rng.randint(0, 56), rng.randint(0, 49)
    figures = {side: (pts, rng.randint(-20, 320), rng.randint(40, 420), rng.randint(0, 5))
               for side, pts in (("home", hs), ("away", as_))}
    rows.append(dict(id=str(401000000 + n), week=week, date=date, home=home, away=away,
                     neutral=neutral, post=post, notes=notes, figures=figures))

GAMES_HEADER = ("id,season,week,seasonType,startDate,startTimeTBD,completed,neutralSite,"
                "conferenceGame,attendance,venueId,venue,homeId,homeTeam,homeConference,"
                "homeClassification,homePoints,homeLineScores,homePostgameWinProbability,"
                "homePregameElo,homePostgameElo,awayId,awayTeam,awayConference,"
                "awayClassification,awayPoints,awayLineScores,awayPostgameWinProbability,"
                "awayPregameElo,awayPostgameElo,excitementIndex,highlights,notes")
STATS_HEADER = ("game_id,school,conference,home_away,points,rushing_tds,punt_return_yards,"
                "passing_tds,kick_return_yards,interception_yards,passes_intercepted,"
                "fumbles_recovered,total_fumbles,tackles_for_loss,tackles,sacks,qb_hurries,"
                "possession_time,interceptions,fumbles_lost,turnovers,total_penalties_yards,"
                "yards_per_rush_attempt,rushing_attempts,rushing_yards,yards_per_pass,"
                "completion_attempts,net_passing_yards,total_yards,fourth_down_eff,"
                "third_down_eff,first_downs")


def is_played(r, through):
    return (not r["post"] and r["week"] <= through) or (r["post"] and through >= 99)


def games_csv(path, through):
    lines = ["\ufeff" + GAMES_HEADER]
    for r in rows:
        p = is_played(r, through)
        h, a = r["home"], r["away"]
        hp = str(r["figures"]["home"][0]) if p else ""
        ap = str(r["figures"]["away"][0]) if p else ""
        lines.append(",".join([
            r["id"], str(year), str(r["week"]), "postseason" if r["post"] else "regular",
            f"{r['date']}T23:30:00.000Z", "false", "true" if p else "false",
            "true" if r["neutral"] else "false", "true" if h[1] == a[1] else "false",
            "50000" if p else "", "1", '"Stadium, Town"', "1", h[0], h[1], h[2], hp,
            '"[7,7,7,7]"' if p else "", "0.5", "1500", "", "2", a[0], a[1], a[2], ap, "",
            "0.5", "1500", "", "", "", r["notes"]]))
    open(path, "w", newline="").write("\r\n".join(lines) + "\r\n")


def stats_csv(path, wanted):
    lines = [STATS_HEADER]
    for r in rows:
        if not wanted(r):
            continue
        for side, team in (("home", r["home"]), ("away", r["away"])):
            pts, rush, pas, to = r["figures"][side]
            lines.append(",".join(map(str, [
                r["id"], team[0], team[1], side, pts, pts // 14, 12, pts // 10, 40, 0, 1, 1, 2,
                6, 60, 2, 4, "30:00", min(to, 2), to - min(to, 2), to, "6-50", 4.1, 35, rush,
                6.2, "20-32", pas, rush + pas, "1-2", "5-12", 20])))
    open(path, "w").write("\n".join(lines) + "\n")


def lines_csv(path):
    lines = ["id,season,seasonType,week,startDate,homeTeam,homeConference,homeScore,awayTeam,"
             "awayConference,awayScore,provider,spread,formattedSpread,spreadOpen,overUnder,"
             "overUnderOpen,homeMoneyline,awayMoneyline"]
    for r in rows:
        spread = rng.choice([-17.5, -10, -7, -3.5, -1, 2.5, 6, 9.5])
        total = rng.choice([41.5, 47, 52.5, 58])
        for k, provider in enumerate(["consensus", "house one", "house two", "house three"]):
            lines.append(",".join(map(str, [
                r["id"], year, "postseason" if r["post"] else "regular", r["week"],
                f"{r['date']}T23:30:00.000Z", r["home"][0], r["home"][1], "", r["away"][0],
                r["away"][1], "", provider, spread + k * 0.5, f'"{spread}"', spread,
                total + k * 0.5, total - 1, -150, 130])))
    open(path, "w").write("\n".join(lines) + "\n")


games_csv(f"{out}/games.csv", played)
stats_csv(f"{out}/team_stats.csv", lambda r: is_played(r, played))
games_csv(f"{out}/week_games.csv", played + 1)
stats_csv(f"{out}/week_stats.csv", lambda r: not r["post"] and r["week"] == played + 1)
games_csv(f"{out}/final_games.csv", 99)
stats_csv(f"{out}/final_stats.csv", lambda r: True)
lines_csv(f"{out}/lines.csv")
