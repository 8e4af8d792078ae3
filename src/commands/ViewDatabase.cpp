/*
 * Shows the current season's games of a chosen team in windows of up to 14 lines, then offers the
 * team list again until Esc. The database is opened once and stays open across the choices, while
 * the lines are built anew for each team. Each page is a window of its own, opened, filled and
 * closed by one call that waits for a key.
 */
#include <algorithm>

#include "commands/DatabaseBrowsing.h"
#include "commands/TeamChoice.h"
#include "core/HelpTopics.h"
#include "database/TeamGames.h"
#include "reports/DatabaseView.h"

namespace gs {

namespace {

constexpr int kTop = 6, kLeft = 6, kRight = 75;
constexpr int kTitleColumn = 25, kHeadingColumn = 9, kLineColumn = 8;
// Games on one page: the window's bottom frame then ends on row 23, above the status row.
constexpr int kGamesPerPage = 14;

// One window of the team's games: the lines first .. first + count - 1, a key to go on.
void ShowPage(ScreenState& screen, const std::vector<std::string>& lines, std::size_t first,
              int count, const std::string& title) {
  // Game lines fill rows 9 to count + 8 and the frame follows: 14 games end on row 23, 6 games on
  // row 15.
  const int bottom = count + 9;
  screen.windows.OpenWindow(kTop, kLeft, bottom, kRight);
  screen.con.Locate(kTop, kTitleColumn, 0);
  screen.con.PrintDirect(title, screen.scheme.FrameAttr);
  screen.con.Locate(7, kHeadingColumn);
  screen.con.PrintDirect(kDatabaseViewHeading, screen.scheme.TextAttr);
  screen.con.Locate(8, kHeadingColumn);
  screen.con.PrintDirect(kDatabaseViewRule, screen.scheme.TextAttr);
  for (int k = 0; k < count; ++k) {
    screen.con.Locate(9 + k, kLineColumn);
    screen.con.PrintDirect(lines[first + static_cast<std::size_t>(k)], screen.scheme.TextAttr);
  }
  screen.windows.WaitKey();
  screen.windows.CloseWindow(kTop, kLeft, bottom, kRight);
}

}  // namespace

void ViewDatabase(ScreenState& screen, SeasonState& season) {
  screen.HelpTopic = topic::kViewDatabase;
  GameDatabase db(season.workDir, season.facts);
  db.Open(Season::CurrentSeason);
  for (;;) {
    const int team = ChooseTeam(screen, season);
    if (team == 0) break;
    std::vector<std::string> lines;
    for (const GameRecord& game :
         ReadTeamGames(db, Season::CurrentSeason,
                       TeamSlots(season.teamIndex, team, db.Layout(Season::CurrentSeason))))
      lines.push_back(
          DatabaseViewLine(game, team, season.teams, season.calendar.WeekDate, season.facts));
    const std::string title = DatabaseViewTitle(TeamNameOf(season.teams, team));
    std::size_t first = 0;
    // The body runs at least once, so a team without games still gets a window with title and
    // headings. Twenty games make a page of 14 and one of 6.
    do {
      // The unsigned subtraction can't wrap: the loop repeats only while first is below the number
      // of lines.
      const int count =
          static_cast<int>(std::min<std::size_t>(lines.size() - first, kGamesPerPage));
      ShowPage(screen, lines, first, count, title);
      first += static_cast<std::size_t>(count);
    } while (first < lines.size());
  }
  db.Close();
}

}  // namespace gs
