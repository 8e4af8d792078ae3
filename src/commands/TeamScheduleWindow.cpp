#include <algorithm>

#include "commands/DatabaseBrowsing.h"
#include "database/TeamGames.h"
#include "reports/TeamScheduleReport.h"

namespace gs {

namespace {

constexpr int kLeft = 27, kBottom = 24, kRight = 76;
constexpr int kSumsRow = 23, kPointsForEnd = 54;
// The game lines start 6 rows below the window's top, and the last one shown lands on row
// 21: a window from row 1 holds 15 of them, and a longer season is shown 15 at a time.
constexpr int kFirstGameOffset = 6, kLastGameRow = 21;
constexpr int kGamesPerWindow = kLastGameRow - kFirstGameOffset;

}  // namespace

void TeamSchedule(ScreenState& screen, SeasonState& season, int seasonChoice) {
  const Season file = seasonChoice == 2 ? Season::PreviousSeason : Season::CurrentSeason;
  const int team = season.SelectedTeam;
  GameDatabase db(season.workDir, season.facts);
  db.Open(file);
  // The current season's index and dates are the ones loaded at start-up.
  const bool current = file == Season::CurrentSeason;
  const SlotRange range =
      current ? TeamSlots(season.teamIndex, team, db.Layout(file)) : db.ReadTeamSlots(file, team);
  const WeekDateTable dates = current ? season.calendar.WeekDate : db.ReadWeekDates(file);
  // The whole season: the regular games, then the postseason ones.
  std::vector<GameRecord> games = ReadTeamGames(db, file, range);
  if (current)
    for (const GameRecord& game : ReadTeamPostseasonGames(db, team)) games.push_back(game);
  const TeamScheduleLines report =
      TeamScheduleReport(games, team, season.teams, dates, season.facts, file);
  db.Close();

  const int n = static_cast<int>(games.size());
  const int rows = std::min(n, kGamesPerWindow);
  const int top = kLastGameRow - kFirstGameOffset + 1 - rows;
  Console& con = screen.con;
  screen.windows.OpenWindow(top, kLeft, kBottom, kRight);
  con.Locate(top, 34, 0);
  con.PrintDirect(static_cast<char>(181) + std::string(34, ' ') + static_cast<char>(198),
                  screen.scheme.FrameAttr);
  con.Locate(top, 52 - static_cast<int>(report.title.size()) / 2);
  con.PrintDirect(report.title, screen.scheme.FrameAttr);
  const struct {
    int row, column;
    std::string text;
  } texts[] = {
      {top + 1, 39, "Record:"},
      {top + 2, 39, "A.T.S.:"},
      {top + 4, 30, kScheduleHeading},
      {top + 5, 30, kScheduleRule},
      {top + 1, 47, report.record},
      {top + 2, 47, report.ats},
      {kSumsRow - 1, 52, kScheduleSumsRule},
      {kSumsRow, kPointsForEnd + 1 - static_cast<int>(report.pointsFor.size()),
       report.pointsFor + report.pointsAgainst},
  };
  for (const auto& t : texts) {
    con.Locate(t.row, t.column);
    con.PrintDirect(t.text, screen.scheme.TextAttr);
  }
  // One window's worth of games at a time; a key shows the next ones, and after the last
  // the window closes.
  const int firstRow = top + kFirstGameOffset;
  int shown = 0;
  do {
    if (shown > 0)
      con.ClearRegion(firstRow, kLeft + 1, kLastGameRow, kRight - 1, screen.scheme.FrameAttr);
    for (int k = 0; k < rows && shown < n; ++k, ++shown) {
      con.Locate(firstRow + k, 29);
      con.PrintDirect(report.games[static_cast<std::size_t>(shown)], screen.scheme.TextAttr);
    }
    screen.windows.WaitKey();
  } while (shown < n);
  screen.windows.CloseWindow(top, kLeft, kBottom, kRight);
}

}  // namespace gs
