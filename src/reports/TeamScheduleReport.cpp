#include "reports/TeamScheduleReport.h"

#include "analysis/Rounding.h"
#include "core/NumberText.h"
#include "reports/DatabaseView.h"
#include "reports/ReportText.h"

namespace gs {

namespace {

// The spread from the team's side: 100 or -100 points means the game had no line.
bool IsNoLineSpread(float own) { return own == 100.0f || own == -100.0f; }

std::string SpreadField(float own) {
  if (IsNoLineSpread(own)) return "      NL";
  if (own == 0.0f) return "    Pick";
  return RightAligned(NumberText(own), 8);
}

// The team's side of a game as the schedule sees it: an untracked home team makes the team
// the visitor, an untracked visitor makes it the home team, else its own id decides.
bool ScheduleSeesHome(const SeasonFacts& facts, const GameRecord& game, int team) {
  if (game.home > facts.trackedTeams) return false;
  if (game.visitor > facts.trackedTeams) return true;
  return game.home == team;
}

// The against-the-spread mark, placed so that W, T and L fall under A, T and S of "ATS".
std::string Grade(int pointsFor, int pointsAgainst, float own, ScheduleRecord& counts) {
  if (IsNoLineSpread(own) || pointsFor + pointsAgainst == 0) return "";
  const float margin = static_cast<float>(pointsFor) + (own - static_cast<float>(pointsAgainst));
  if (margin > 0.0f) {
    ++counts.covers;
    return "W";
  }
  if (margin < 0.0f) {
    ++counts.nonCovers;
    return "  L";
  }
  ++counts.pushes;
  return " T";
}

void CountResult(int pointsFor, int pointsAgainst, ScheduleRecord& counts) {
  if (pointsFor + pointsAgainst == 0) return;
  if (pointsFor > pointsAgainst) ++counts.wins;
  else if (pointsFor < pointsAgainst) ++counts.losses;
  else ++counts.ties;
}

std::string SummaryLine(int won, int lost, int tied) {
  return SignedText(won) + "-" + SignedText(lost) + "-" + SignedText(tied) + "  (" +
         PercentText(won, lost).substr(1) + "%)";
}

std::string Title(const SeasonFacts& facts, const TeamDirectory& teams, int team, Season season) {
  const int year = season == Season::CurrentSeason ? facts.year : facts.PreviousYear();
  return std::to_string(year) + " Schedule For " + TrimmedRight(TeamNameOf(teams, team));
}

}  // namespace

std::string PercentText(int won, int lost) {
  if (won + lost == 0) return " 0";
  const float share = static_cast<float>(won) / static_cast<float>(won + lost);
  return NumberText(static_cast<float>(RoundHalfEven(share * 1000.0f)) / 10.0f);
}

TeamScheduleLines TeamScheduleReport(const std::vector<GameRecord>& games, int team,
                                     const TeamDirectory& teams, const WeekDateTable& dates,
                                     const SeasonFacts& facts, Season season) {
  TeamScheduleLines lines;
  lines.title = Title(facts, teams, team, season);
  ScheduleRecord& counts = lines.counts;
  for (const GameRecord& game : games) {
    const bool home = ScheduleSeesHome(facts, game, team);
    const int opponent = home ? game.visitor : game.home;
    const std::string name = TeamNameOf(teams, opponent);
    const float spread = static_cast<float>(game.spread) / 10.0f;
    const float own = home ? spread : -spread;
    const int pointsFor = home ? game.homePoints : game.visitorPoints;
    const int pointsAgainst = home ? game.visitorPoints : game.homePoints;
    CountResult(pointsFor, pointsAgainst, counts);
    const std::string mark = Grade(pointsFor, pointsAgainst, own, counts);
    counts.pointsFor += pointsFor;
    counts.pointsAgainst += pointsAgainst;
    lines.games.push_back(
        GameDateText(game.week, DateOfWeek(dates, game.week), facts.BowlWeek()) + "  " +
        (home ? name : Capitals(name)) + RightAligned(SignedText(pointsFor), 5) +
        RightAligned(SignedText(pointsAgainst), 5) + SpreadField(own) + "    " + mark);
  }
  lines.record = SummaryLine(counts.wins, counts.losses, counts.ties);
  lines.ats = SummaryLine(counts.covers, counts.nonCovers, counts.pushes);
  lines.pointsFor = SignedText(counts.pointsFor);
  // The last field of its line: a sum of five digits keeps all of them.
  lines.pointsAgainst = RightAlignedWhole(SignedText(counts.pointsAgainst), 5);
  return lines;
}

}  // namespace gs
