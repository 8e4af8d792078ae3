#include "commands/DataEntry.h"

#include <algorithm>

#include "analysis/ResultEntry.h"
#include "commands/EntryForm.h"
#include "commands/EntryWeeks.h"
#include "commands/TeamChoice.h"
#include "core/NumberText.h"
#include "database/TeamGames.h"

namespace gs {

namespace {

constexpr int kFormTop = 7, kFormLeft = 8, kFormBottom = 19, kFormRight = 69;
constexpr int kClockRow = 24, kClockColumn = 70, kClockWidth = 11;
constexpr int kMessageRow = 18, kMessageColumn = 31;

// The week chosen from the list (a week with a game), or 0 after Esc.
int ChooseWeek(Session& s, EntryWeeks& weeks) {
  s.con.Locate(3, 56, 0);
  s.HelpTopic = 37;
  int week = weeks.firstOpenWeek, lastRow = 21, mode = kListBuild;
  std::string key;
  for (;;) {
    s.pickList.VerticalMenu(weeks.labels, week, 5, lastRow, key, mode);
    if (mode != kListChosen) continue;
    if (key == "\x1b") break;
    if (week >= 1 && week <= kWeeks && weeks.opponents[static_cast<std::size_t>(week)] != 0) break;
    mode = kListPoll;  // a bye cannot be chosen
    s.con.Locate({}, {}, 0);
  }
  const bool chosen = key != "\x1b";
  mode = kListTearDown;
  s.pickList.VerticalMenu(weeks.labels, week, 5, lastRow, key, mode);
  s.pickList.RestoreTeamList();
  return chosen ? week : 0;
}

// The bright form of the bar's background colour on black.
int ClockAttr(const ColorScheme& scheme) { return scheme.BarAttr / 16 + 8; }

// The form's window, with the time of day on row 24 while it is open.
void OpenForm(Session& s, int week, int team, int opponent) {
  s.windows.OpenWindow(kFormTop, kFormLeft, kFormBottom, kFormRight);
  s.con.Locate(8, 10);
  s.con.PrintDirect("Week #" + NumberText(static_cast<float>(week)) + "  Data For:  " +
                        TeamNameOf(s.teams, team) + "  vs.  " + TeamNameOf(s.teams, opponent),
                    s.scheme.TextAttr);
  s.con.ShowClock(kClockRow, kClockColumn, ClockAttr(s.scheme), 1);
}

void CloseForm(Session& s) {
  s.con.ShowClock(kClockRow, kClockColumn, ClockAttr(s.scheme), 0);
  s.con.Locate(kClockRow, kClockColumn);
  s.con.PrintDirect(std::string(kClockWidth, ' '), ClockAttr(s.scheme));
  s.windows.CloseWindow(kFormTop, kFormLeft, kFormBottom, kFormRight);
}

void ShowMessage(Session& s, std::string text) {
  text.resize(std::max<std::size_t>(text.size(), 19), ' ');  // covers the earlier prompt
  s.con.Locate(kMessageRow, kMessageColumn);
  s.con.PrintDirect(text, s.scheme.TextAttr);
}

// Writes the game, then grades the week from the record written. A failure is said in one
// line; a game that could not be written grades nothing.
void Save(Session& s, GameDatabase& db, int slot, const GameRecord& stored, int team,
          const GameRecord& edited) {
  ShowMessage(s, "Updating DataBase..");
  const std::filesystem::path& folder = s.con.files().workDir();
  BetsFile bets;
  PicksFile picks;
  const bool ledgersOpen = bets.OpenIn(folder) && picks.OpenIn(folder);
  const EntryOutcome outcome =
      EnterTeamResult(db, bets, picks, slot, stored, team, HomeBlock(edited), VisitorBlock(edited));
  if (outcome.written && ledgersOpen && outcome.grading.failedWrites == 0) return;
  ShowMessage(s, outcome.written ? "Bets Not Graded!" : "DataBase Not Updated!");
  s.windows.WaitKey();
}

}  // namespace

void DataEntryCommand(Session& s) {
  s.con.Locate(3, 34, 0);
  s.pickList.PickTeam(TeamListItems(s.teams), s.SelectedTeam, s.HelpTopic);
  if (s.SelectedTeam != 0) EnterWeeklyData(s);
}

void EnterWeeklyData(Session& s) {
  const int team = s.SelectedTeam;
  GameDatabase db(s.con.files().workDir());
  db.Open(Season::CurrentSeason);
  const SlotRange range = TeamSlots(s.teamIndex, team, Season::CurrentSeason);
  const std::vector<GameRecord> games = ReadTeamGames(db, Season::CurrentSeason, range);
  EntryWeeks weeks = EntryWeeksOf(games, team);
  const int week = ChooseWeek(s, weeks);
  if (week == 0) return;
  int k = 0;
  while (games[static_cast<std::size_t>(k)].week != week) ++k;
  const int slot = range.first + k;
  const GameRecord stored = games[static_cast<std::size_t>(k)];
  const int opponent = OpponentOf(stored, team);

  OpenForm(s, week, team, opponent);
  GameRecord edited = stored;  // in the team's own view while the form is up
  SetHomeBlock(edited, OwnBlock(stored, team));
  SetVisitorBlock(edited, OpponentBlock(stored, team));
  s.HelpTopic = 160;
  EntryForm form(s.windows, edited);
  if (form.FillRows()) {
    s.HelpTopic = 200;
    form.Confirm();
    Save(s, db, slot, stored, team, edited);
  }
  CloseForm(s);
}

}  // namespace gs
