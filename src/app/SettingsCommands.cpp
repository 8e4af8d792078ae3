// The Settings menu's commands. Each runs its own pick lists, changes the shared state
// directly and puts back the screen it covered; the settings reach CONFIG.DAT at exit,
// a home-field advantage reaches SCHED96C.DAT at once.
#include <array>

#include "app/App.h"
#include "app/Commands.h"
#include "app/MenuDefinition.h"
#include "app/SettingsLists.h"
#include "database/GameDatabase.h"

namespace gs {

namespace {

// Any non-zero flag counts as on: 1 becomes 0, and 0 becomes -1.
int Inverted(int flag) { return flag != 0 ? 0 : -1; }

// Returns a reference into the App's own table, so an assignment changes what the menu offers at
// its next turn.
int& MenuFlag(App& app, MenuPlace place) {
  return app
      .menuDisabled()[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(place.column)];
}

}  // namespace

void DateOfGames(App& app) {
  Session& s = app.session();
  s.HelpTopic = 80;
  // The list moves this reference, and with it the shared week, so Esc has to put the old number
  // back.
  int& week = s.calendar.CurrentWeek;
  const int before = week;
  ListChoice list(s.pickList, WeekItems(s.calendar), 8, 22);
  if (list.Run(s.con, 13, 45, week) == kEscKey) week = before;
  list.Close();
  // Only a real change of week makes "Missing Data..." available again.
  if (week != before) MenuFlag(app, kMissingDataItem) = 0;
  // This also runs after Esc. Going from week 5 to 3 switches last year's games on; going from 3
  // to 6 leaves them on until the user toggles them.
  if (week <= 3) {
    s.UseLastYearStats = -1;
    SetCheckMark(app.menuText(), kLastYearStatsItem, true);
  }
}

void VigorishCommand(App& app) {
  Session& s = app.session();
  Console& con = s.con;
  s.HelpTopic = 90;
  constexpr int kAutoVig = 1;
  ListChoice modes(s.pickList, VigorishModeItems(s.settings.AutoVig), 12, 16);
  ListChoice percents(s.pickList, VigorishPercentItems(), 3, 24);
  int percent = VigorishPercentItem(s.settings.Vigorish);
  // The area spans both lists. The mode list is never closed by itself, so restoring these cells
  // is what removes it.
  const RegionBuffer saved = con.SaveRegion(13, 45, 17, 80);
  std::string key;
  // Enter on the automatic mode leads to the percent list, and Esc there comes back to the modes.
  // Enter on another mode, or Esc among the modes, ends the loop.
  for (;;) {
    key = modes.Run(con, 13, 45, s.VigorishModeItem);
    if (key != kEnterKey || s.VigorishModeItem != kAutoVig) break;
    key = percents.Run(con, 13, 64, percent);
    // Closed on every pass, since the user may go back to the modes and open it again.
    percents.Close();
    if (key == kEnterKey) break;
  }
  if (key == kEnterKey) {
    if (s.VigorishModeItem == kAutoVig) {
      s.settings.AutoVig = -1;
      s.settings.Vigorish = VigorishOfPercentItem(percent);
    } else {
      // The percentage is kept, so the percent list starts on it when the automatic mode is chosen
      // again.
      s.settings.AutoVig = 0;
    }
  }
  con.RestoreRegion(13, 45, 17, 80, saved);
}

void HomeFieldAdvantage(App& app) {
  Session& s = app.session();
  Console& con = s.con;
  s.HelpTopic = 100;
  con.Locate(3, 4);
  const RegionBuffer teamArea = con.SaveRegion(3, 4, 22, 23);
  ListChoice teams(s.pickList, TrackedTeamNames(s.teams), 14, 21);
  if (teams.Run(con, 3, 4, s.SelectedTeam) == kEscKey) {
    con.RestoreRegion(3, 4, 22, 23, teamArea);
    return;
  }
  const int team = s.SelectedTeam;  // 1..80: the list keeps its selection in range

  // Opened only after a team is chosen, so that Esc in the team list returns without touching the
  // data files.
  GameDatabase db(con.files().workDir());
  db.Open(Season::CurrentSeason);
  // One entry more than there are teams, so that the team number is the index; entry 0 stays
  // unused.
  std::array<int, kTrackedTeams + 1> stored{};
  for (int t = 1; t <= kTrackedTeams; ++t)
    stored[static_cast<std::size_t>(t)] = db.ReadHomeAdvantage(t);
  const int was = stored[static_cast<std::size_t>(team)];

  const RegionBuffer valueArea = con.SaveRegion(7, 26, 19, 32);
  ListChoice values(s.pickList, HomeAdvantageItems(), 1, 18);
  int item = was + 1;  // a stored value outside 0..9 starts the list on "0"
  // Esc does not cancel here: the highlighted value is stored all the same.
  if (values.Run(con, 7, 26, item) == kEscKey) con.RestoreRegion(7, 26, 19, 32, valueArea);
  // Item numbers are one above the values: a stored 4 starts on item 5, and leaving it there
  // writes nothing.
  if (item - 1 != was) db.WriteHomeAdvantage(team, item - 1);

  con.RestoreRegion(3, 4, 22, 23, teamArea);
  con.RestoreRegion(7, 26, 19, 32, valueArea);
  db.Close();
}

void PreviousGamesUsedCommand(App& app) {
  Session& s = app.session();
  s.HelpTopic = 105;
  // Item 1 stands for 4 games, so a setting of 6 starts the list on item 3. Item 0 is no choice
  // and serves below as the sign for Esc.
  int selected = s.settings.PreviousGamesUsed - 3;
  ListChoice list(s.pickList, PreviousGamesItems(), 2, 18);
  if (list.Run(s.con, 6, 67, selected) == kEscKey) selected = 0;
  if (selected != 0) s.settings.PreviousGamesUsed = selected + 3;
  list.Close();
}

void ToggleLastYearStats(App& app) {
  Session& s = app.session();
  s.HelpTopic = 107;
  if (s.calendar.CurrentWeek <= 3) return;  // the early weeks always use last year's games
  // The flag and its check mark change together, because the menu shows only the mark.
  s.UseLastYearStats = Inverted(s.UseLastYearStats);
  SetCheckMark(app.menuText(), kLastYearStatsItem, s.UseLastYearStats != 0);
}

void ToggleDeleteImportFile(App& app) {
  Session& s = app.session();
  s.HelpTopic = 106;
  s.settings.DeleteImportFile = Inverted(s.settings.DeleteImportFile);
  SetCheckMark(app.menuText(), kDeleteImportFileItem, s.settings.DeleteImportFile != 0);
}

void ScreenColors(App& app) {
  Session& s = app.session();
  s.HelpTopic = 108;
  if (MenuFlag(app, kScreenColorsItem) != 0 || s.ColorDisplay == 0) return;
  // The list works on the setting itself, which is saved at exit, so a cancelled choice must be
  // undone.
  int& scheme = s.settings.SchemeNumber;
  const int before = scheme;
  ListChoice list(s.pickList, ColorSchemeItems(), 18, 24);
  // Moving the highlight changes no colour; only Enter applies the scheme.
  if (list.Run(s.con, 13, 45, scheme) == kEscKey) scheme = before;
  else SetColorScheme(s.scheme, scheme);
  list.Close();
}

void CurrentSettings(App& app) {
  Session& s = app.session();
  Console& con = s.con;
  s.HelpTopic = 109;
  s.windows.OpenWindow(14, 40, 19, 68);
  // Made from the menu's texts as well as the settings, so the check marks must be up to date.
  const auto lines = CurrentSettingsLines(app.menuText(), s.calendar, s.settings);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // The window's frame takes rows 14 and 19, which leaves rows 15 to 18, enough for four lines.
    con.Locate(15 + static_cast<int>(k), 42);
    con.PrintDirect(lines[k], s.scheme.TextAttr);
  }
  s.windows.WaitKey();
  s.windows.CloseWindow(14, 40, 19, 68);
}

}  // namespace gs
