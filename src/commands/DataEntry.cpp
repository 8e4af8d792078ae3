#include "commands/DataEntry.h"

#include <algorithm>

#include "analysis/WholeEntry.h"
#include "commands/EntryForm.h"
#include "commands/EntryWeeks.h"
#include "commands/ReadOnlyNotice.h"
#include "commands/SettingsLists.h"
#include "console/Keys.h"
#include "core/HelpTopics.h"
#include "core/NumberText.h"
#include "database/TeamGames.h"

namespace gs {

namespace {

constexpr int kFormTop = 7, kFormLeft = 8, kFormBottom = 19, kFormRight = 69;
constexpr int kClockRow = 24, kClockColumn = 70, kClockWidth = 11;
constexpr int kMessageRow = 18, kMessageColumn = 31;

// The week chosen from the list (a week with a game), or 0 after Esc.
int ChooseWeek(ScreenState& screen, EntryWeeks& weeks) {
  screen.con.Locate(3, 56, 0);
  screen.HelpTopic = topic::kChoosingTheWeek;
  int week = weeks.firstOpenWeek, lastRow = 21, mode = kListBuild;
  std::string key;
  for (;;) {
    screen.pickList.VerticalMenu(weeks.labels, week, 5, lastRow, key, mode);
    if (mode != kListChosen) continue;
    if (key == kEscKey) break;
    if (week >= 1 && week < static_cast<int>(weeks.opponents.size()) &&
        weeks.opponents[static_cast<std::size_t>(week)] != 0)
      break;
    mode = kListPoll;  // a bye cannot be chosen
    screen.con.Locate({}, {}, 0);
  }
  const bool chosen = key != kEscKey;
  mode = kListTearDown;
  screen.pickList.VerticalMenu(weeks.labels, week, 5, lastRow, key, mode);
  screen.pickList.RestoreTeamList();
  return chosen ? week : 0;
}

// The bright form of the bar's background colour on black.
int ClockAttr(const ColorScheme& scheme) { return scheme.BarAttr / 16 + 8; }

// The form's window, with the time of day on row 24 while it is open; the stored week is
// named by the season's number.
void OpenForm(ScreenState& screen, const SeasonState& season, int week, int team, int opponent) {
  screen.windows.OpenWindow(kFormTop, kFormLeft, kFormBottom, kFormRight);
  screen.con.Locate(8, 10);
  const TeamDirectory& teams = season.teams;
  screen.con.PrintDirect("Week #" + NumberText(static_cast<float>(season.facts.WeekLabel(week))) +
                             "  Data For:  " + TeamNameOf(teams, team) + "  vs.  " +
                             TeamNameOf(teams, opponent),
                         screen.scheme.TextAttr);
  screen.con.ShowClock(kClockRow, kClockColumn, ClockAttr(screen.scheme), 1);
}

void CloseForm(ScreenState& screen) {
  screen.con.ShowClock(kClockRow, kClockColumn, ClockAttr(screen.scheme), 0);
  screen.con.Locate(kClockRow, kClockColumn);
  screen.con.PrintDirect(std::string(kClockWidth, ' '), ClockAttr(screen.scheme));
  screen.windows.CloseWindow(kFormTop, kFormLeft, kFormBottom, kFormRight);
}

void ShowMessage(ScreenState& screen, std::string text) {
  text.resize(std::max<std::size_t>(text.size(), 19), ' ');  // covers the earlier prompt
  screen.con.Locate(kMessageRow, kMessageColumn);
  screen.con.PrintDirect(text, screen.scheme.TextAttr);
}

// Writes the game, then grades the week from the record written. A failure is said in one
// line; a game that could not be written grades nothing.
void Save(ScreenState& screen, SeasonState& season, GameDatabase& db, int slot, int team,
          const GameRecord& edited) {
  ShowMessage(screen, "Updating DataBase..");
  const std::filesystem::path& folder = season.workDir;
  BetsFile bets;
  PicksFile picks;
  // Both are opened whatever becomes of the other: picks are scored even without the bets.
  const bool betsOpen = bets.OpenIn(folder, season.facts);
  const bool picksOpen = picks.OpenIn(folder, season.facts);
  const bool ledgersOpen = betsOpen && picksOpen;
  // The game and its grading are one step: a kill in between is finished at the next start.
  const EntryOutcome outcome = EnterResultWhole(folder, db, bets, picks, slot, team,
                                                HomeBlock(edited), VisitorBlock(edited));
  if (outcome.written && ledgersOpen && outcome.grading.failedWrites == 0) return;
  ShowMessage(screen, outcome.written                      ? "Bets Not Graded!"
                      : db.Replaced(Season::CurrentSeason) ? "DataBase Replaced: Not Updated!"
                                                           : "DataBase Not Updated!");
  screen.windows.WaitKey();
}

}  // namespace

void DataEntryCommand(ScreenState& screen, SeasonState& season) {
  screen.con.Locate(3, 34, 0);
  screen.pickList.PickTeam(TrackedTeamNames(season.teams), season.SelectedTeam, screen.HelpTopic);
  if (season.SelectedTeam != 0) EnterWeeklyData(screen, season);
}

void EnterWeeklyData(ScreenState& screen, SeasonState& season) {
  const int team = season.SelectedTeam;
  GameDatabase db(season.workDir, season.facts);
  db.Open(Season::CurrentSeason);
  const SlotRange range = TeamSlots(season.teamIndex, team, db.Layout(Season::CurrentSeason));
  const std::vector<GameRecord> games = ReadTeamGames(db, Season::CurrentSeason, range);
  EntryWeeks weeks = EntryWeeksOf(games, team, season.facts);
  const int week = ChooseWeek(screen, weeks);
  if (week == 0) return;
  int k = 0;
  while (games[static_cast<std::size_t>(k)].week != week) ++k;
  const int slot = range.first + k;
  const GameRecord stored = games[static_cast<std::size_t>(k)];
  const int opponent = OpponentOf(stored, team);

  OpenForm(screen, season, week, team, opponent);
  GameRecord edited = stored;  // in the team's own view while the form is up
  SetHomeBlock(edited, OwnBlock(stored, team));
  SetVisitorBlock(edited, OpponentBlock(stored, team));
  screen.HelpTopic = topic::kGameForm;
  EntryForm form(screen.windows, edited);
  if (form.FillRows()) {
    screen.HelpTopic = topic::kDataCorrect;
    form.Confirm();
    if (!RefusedAsReadOnly(screen, season)) Save(screen, season, db, slot, team, edited);
  }
  CloseForm(screen);
}

}  // namespace gs
