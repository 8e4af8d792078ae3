#include "commands/DatabaseBrowsing.h"
#include "database/TeamGames.h"
#include "reports/TeamScheduleReport.h"

namespace gs {

namespace {

constexpr int kLeft = 27, kBottom = 24, kRight = 76;
constexpr int kSumsRow = 23, kPointsForEnd = 54;

}  // namespace

void TeamSchedule(Session& s, int seasonChoice) {
  const Season season = seasonChoice == 2 ? Season::PreviousSeason : Season::CurrentSeason;
  const int team = s.SelectedTeam;
  GameDatabase db(s.con.files().workDir());
  db.Open(season);
  // The current season's index and dates are the ones loaded at start-up.
  const bool current = season == Season::CurrentSeason;
  const SlotRange range =
      current ? TeamSlots(s.teamIndex, team, season) : db.ReadTeamSlots(season, team);
  const WeekDateTable dates = current ? s.calendar.WeekDate : db.ReadWeekDates(season);
  const TeamScheduleLines report =
      TeamScheduleReport(ReadTeamGames(db, season, range), team, s.teams, dates, season);
  db.Close();

  const int n = range.count, top = 16 - n;  // the last game lands on row 21
  Console& con = s.con;
  s.windows.OpenWindow(top, kLeft, kBottom, kRight);
  con.Locate(top, 34, 0);
  con.PrintDirect(static_cast<char>(181) + std::string(34, ' ') + static_cast<char>(198),
                  s.scheme.FrameAttr);
  con.Locate(top, 52 - static_cast<int>(report.title.size()) / 2);
  con.PrintDirect(report.title, s.scheme.FrameAttr);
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
    con.PrintDirect(t.text, s.scheme.TextAttr);
  }
  for (int i = 0; i < n; ++i) {
    con.Locate(top + 6 + i, 29);
    con.PrintDirect(report.games[static_cast<std::size_t>(i)], s.scheme.TextAttr);
  }
  s.windows.WaitKey();
  s.windows.CloseWindow(top, kLeft, kBottom, kRight);
}

}  // namespace gs
