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

// The top rows the 1996 season's conferences have, by code.
constexpr int kFixedTopRow[] = {0, 8, 8, 8, 7, 8, 8, 9, 7, 6};
constexpr int kSizedTopRow = 8;

std::vector<std::string> ConferenceItems(const SeasonFacts& facts) {
  std::vector<std::string> items{""};
  for (const std::string& name : facts.conferences) items.push_back(name);
  return items;
}

// As wide as the longest name and a blank, and never narrower than the 1996 list.
int ConferenceListWidth(const SeasonFacts& facts) {
  std::size_t longest = 0;
  for (const std::string& name : facts.conferences) longest = std::max(longest, name.size());
  return std::max(kListWidth, static_cast<int>(longest) + 1);
}

void ShowStandings(ScreenState& screen, SeasonState& season, int code) {
  GameDatabase games(season.workDir, season.facts);
  games.Open(Season::CurrentSeason);
  const std::vector<std::string> lines = TurnoverLines(
      games, season.teamIndex, season.teams,
      ReadConferenceCodes(season.workDir / FileNamesOf(season.facts).teams, season.facts), code);
  games.Close();

  const auto members = static_cast<int>(lines.size());
  const TurnoverWindow window = TurnoverWindowOf(season.facts, code, members);
  const int top = window.top, bottom = top + window.lines + kRowsBesideLines;
  Console& con = screen.con;
  const ColorScheme& scheme = screen.scheme;
  screen.windows.OpenWindow(top, kLeft, bottom, kRight);
  const std::string title = TurnoverTitle(season.facts, code);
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

TurnoverWindow TurnoverWindowOf(const SeasonFacts& facts, int code, int members) {
  if (const int fixed = FixedConferenceSize(facts, code); fixed != 0 && members == fixed)
    return {kFixedTopRow[code], members};
  const int mostLines = kLastFrameRow - kRowsBesideLines - 1;  // the window from row 1
  const int lines = std::min(members, mostLines);
  return {std::min(kSizedTopRow, kLastFrameRow - kRowsBesideLines - lines), lines};
}

void TurnoverStandings(ScreenState& screen, SeasonState& season) {
  ListChoice list(screen.pickList, ConferenceItems(season.facts), ConferenceListWidth(season.facts),
                  kListLastRow);
  int selection = screen.TurnoverConference;
  screen.con.Locate(kListRow, kListColumn, 0);
  const std::string key = list.Run(screen.con, kListRow, kListColumn, selection);
  list.Close();
  if (key != kEnterKey) return;
  screen.TurnoverConference = selection;
  ShowStandings(screen, season, selection);
}

}  // namespace gs
