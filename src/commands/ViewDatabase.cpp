#include <algorithm>

#include "commands/DatabaseBrowsing.h"
#include "commands/TeamChoice.h"
#include "database/TeamGames.h"
#include "reports/DatabaseView.h"

namespace gs {

namespace {

constexpr int kTop = 6, kLeft = 6, kRight = 75;
constexpr int kTitleColumn = 25, kHeadingColumn = 9, kLineColumn = 8;
// Games on one page: the window's bottom frame then ends on row 23, above the status row.
constexpr int kGamesPerPage = 14;

// One window of the team's games: the lines first .. first + count - 1, a key to go on.
void ShowPage(Session& s, const std::vector<std::string>& lines, std::size_t first, int count,
              const std::string& title) {
  const int bottom = count + 9;
  s.windows.OpenWindow(kTop, kLeft, bottom, kRight);
  s.con.Locate(kTop, kTitleColumn, 0);
  s.con.PrintDirect(title, s.scheme.FrameAttr);
  s.con.Locate(7, kHeadingColumn);
  s.con.PrintDirect(kDatabaseViewHeading, s.scheme.TextAttr);
  s.con.Locate(8, kHeadingColumn);
  s.con.PrintDirect(kDatabaseViewRule, s.scheme.TextAttr);
  for (int k = 0; k < count; ++k) {
    s.con.Locate(9 + k, kLineColumn);
    s.con.PrintDirect(lines[first + static_cast<std::size_t>(k)], s.scheme.TextAttr);
  }
  s.windows.WaitKey();
  s.windows.CloseWindow(kTop, kLeft, bottom, kRight);
}

}  // namespace

void ViewDatabase(Session& s) {
  s.HelpTopic = 60;
  GameDatabase db(s.con.files().workDir());
  db.Open(Season::CurrentSeason);
  for (;;) {
    const int team = ChooseTeam(s);
    if (team == 0) break;
    std::vector<std::string> lines;
    for (const GameRecord& game : ReadTeamGames(
             db, Season::CurrentSeason, TeamSlots(s.teamIndex, team, Season::CurrentSeason)))
      lines.push_back(DatabaseViewLine(game, team, s.teams, s.calendar.WeekDate));
    const std::string title = DatabaseViewTitle(TeamNameOf(s.teams, team));
    std::size_t first = 0;
    do {
      const int count =
          static_cast<int>(std::min<std::size_t>(lines.size() - first, kGamesPerPage));
      ShowPage(s, lines, first, count, title);
      first += static_cast<std::size_t>(count);
    } while (first < lines.size());
  }
  db.Close();
}

}  // namespace gs
