// Data > "Turnovers...": the conference list and the standings window of the chosen one.
#include "commands/TurnoverCommand.h"

#include <algorithm>

#include "commands/Commands.h"
#include "console/Keys.h"
#include "console/ListChoice.h"
#include "database/Conferences.h"
#include "reports/TurnoverStandings.h"

namespace gs {
namespace {

constexpr int kListRow = 5, kListColumn = 34, kListWidth = 17, kListLastRow = 16;
constexpr int kLeft = 12, kRight = 68, kTextColumn = 15;
constexpr int kLastFrameRow = 24;  // the shadow takes row 25
// The member lines start 5 rows below the window's top (the title, a blank row and the two
// heading rows come first) and the bottom frame follows the last of them.
constexpr int kRowsBesideLines = 5;

// The top rows the shipped season's conferences have, by code.
constexpr int kFixedTopRow[] = {0, 8, 8, 8, 7, 8, 8, 9, 7, 6};
constexpr int kSizedTopRow = 8;

std::vector<std::string> ConferenceItems() {
  std::vector<std::string> items{""};
  for (const Conference& c : kConferences) items.emplace_back(c.name);
  return items;
}

void ShowStandings(ScreenState& screen, SeasonState& season, int code) {
  GameDatabase games(season.workDir);
  games.Open(Season::CurrentSeason);
  const std::vector<std::string> lines =
      TurnoverLines(games, season.teamIndex, season.teams,
                    ReadConferenceCodes(season.workDir / kTeamsFileName), code);
  games.Close();

  const auto members = static_cast<int>(lines.size());
  const TurnoverWindow window = TurnoverWindowOf(code, members);
  const int top = window.top, bottom = top + window.lines + kRowsBesideLines;
  Console& con = screen.con;
  const ColorScheme& scheme = screen.scheme;
  screen.windows.OpenWindow(top, kLeft, bottom, kRight);
  const std::string title = TurnoverTitle(code);
  con.Locate(top + 1, 40 - static_cast<int>(title.size()) / 2);
  con.PrintDirect(title, scheme.TextAttr);
  con.Locate(top + 3, kTextColumn);
  con.PrintDirect(kTurnoverHeading, scheme.TextAttr);
  con.Locate(top + 4, kTextColumn);
  con.PrintDirect(kTurnoverUnderline, scheme.TextAttr);
  const int firstRow = top + kRowsBesideLines;
  // One window's worth of lines at a time; a key shows the next ones, and after the last
  // the window closes.
  int shown = 0;
  do {
    if (shown > 0) con.ClearRegion(firstRow, kLeft + 1, bottom - 1, kRight - 1, scheme.FrameAttr);
    con.Locate(firstRow, kTextColumn, 0);
    for (int k = 0; k < window.lines && shown < members; ++k, ++shown) {
      con.Locate(firstRow + k, kTextColumn);
      con.PrintDirect(lines[static_cast<std::size_t>(shown)], scheme.BarAttr);
    }
    screen.windows.WaitKey();
  } while (shown < members);
  screen.windows.CloseWindow(top, kLeft, bottom, kRight);
}

}  // namespace

TurnoverWindow TurnoverWindowOf(int code, int members) {
  if (IsConferenceCode(code) && members == kConferences[static_cast<std::size_t>(code - 1)].teams)
    return {kFixedTopRow[code], members};
  const int mostLines = kLastFrameRow - kRowsBesideLines - 1;  // the window from row 1
  const int lines = std::min(members, mostLines);
  return {std::min(kSizedTopRow, kLastFrameRow - kRowsBesideLines - lines), lines};
}

void TurnoverStandings(ScreenState& screen, SeasonState& season) {
  ListChoice list(screen.pickList, ConferenceItems(), kListWidth, kListLastRow);
  int selection = screen.TurnoverConference;
  screen.con.Locate(kListRow, kListColumn, 0);
  const std::string key = list.Run(screen.con, kListRow, kListColumn, selection);
  list.Close();
  if (key != kEnterKey) return;
  screen.TurnoverConference = selection;
  ShowStandings(screen, season, selection);
}

}  // namespace gs
