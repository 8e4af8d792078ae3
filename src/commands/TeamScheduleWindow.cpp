#include "commands/DatabaseBrowsing.h"
#include "database/TeamGames.h"
#include "reports/TeamScheduleReport.h"

namespace gs {

namespace {

constexpr int kLeft = 27, kBottom = 24, kRight = 76;
constexpr int kSumsRow = 23, kPointsForEnd = 54;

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
  const TeamScheduleLines report = TeamScheduleReport(ReadTeamGames(db, file, range), team,
                                                      season.teams, dates, season.facts, file);
  db.Close();

  const int n = range.count, top = 16 - n;  // the last game lands on row 21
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
  for (int i = 0; i < n; ++i) {
    con.Locate(top + 6 + i, 29);
    con.PrintDirect(report.games[static_cast<std::size_t>(i)], screen.scheme.TextAttr);
  }
  screen.windows.WaitKey();
  screen.windows.CloseWindow(top, kLeft, kBottom, kRight);
}

}  // namespace gs
