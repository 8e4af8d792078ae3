// The Settings menu's commands. Each runs its own pick lists, changes the season's state
// directly and puts back the screen it covered; the settings reach CONFIG.DAT at exit,
// a home-field advantage reaches SCHED96C.DAT at once.
#include <array>
#include <string>

#include "commands/Commands.h"
#include "commands/ReadOnlyNotice.h"
#include "commands/SettingsLists.h"
#include "console/ListChoice.h"
#include "core/HelpTopics.h"
#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"

namespace gs {

namespace {

// Flags are kept as -1 for on and 0 for off. Whatever is nonzero counts as on and becomes 0.
int Inverted(int flag) { return flag != 0 ? 0 : -1; }

// The list item (from 1) of a Previous Games Used value, and back.
int PreviousGamesItem(int value) { return value - kPreviousGamesUsedRange.low + 1; }
// With a range of 4 to 11, value 11 is item 11 - 4 + 1 = 8, and item 8 gives 8 + 4 - 1 = 11 again.
// The two functions must stay exact inverses.
int PreviousGamesOfItem(int item) { return item + kPreviousGamesUsedRange.low - 1; }

}  // namespace

void DateOfGames(ScreenState& screen, SeasonState& season, MenuControl& menu) {
  screen.HelpTopic = topic::kDateOfGames;
  // The list moves the calendar's own week through this reference. Item numbers equal week numbers
  // (see WeekItems), so nothing is converted, but Esc has to put the old week back.
  int& week = season.calendar.CurrentWeek;
  const int before = week;
  ListChoice list(screen.pickList, WeekItems(season.calendar, season.facts), 8, 22);
  if (list.Run(screen.con, 13, 45, week) == kEscKey) week = before;
  list.Close();
  if (week != before) menu.SetMissingDataAvailable(true);
  // This step runs after Esc too, whether or not the week changed. Up to week 3 the flag is forced
  // on and the menu mark follows; from week 4 on the flag keeps its value.
  if (week <= 3 && !season.noPreviousSeason) {
    season.UseLastYearStats = -1;
    menu.SetLastYearStatsMark(true);
  }
}

void VigorishCommand(ScreenState& screen, SeasonState& season) {
  Console& con = screen.con;
  Settings& settings = season.settings;
  screen.HelpTopic = topic::kVigorish;
  constexpr int kAutoVig = 1;
  ListChoice modes(screen.pickList, VigorishModeItems(settings.AutoVig), 12, 16);
  ListChoice percents(screen.pickList, VigorishPercentItems(), 3, 24);
  // Declared outside the loop, so that leaving the percentages with Esc and entering them again
  // finds the same item highlighted.
  int percent = VigorishPercentItem(settings.Vigorish);
  const RegionBuffer saved = con.SaveRegion(13, 45, 17, 80);
  std::string key;
  // Enter on the automatic mode opens the percentages beside the modes, and Esc there leads back
  // to the modes. Enter on the manual mode, or Esc among the modes, ends the loop.
  for (;;) {
    key = modes.Run(con, 13, 45, screen.VigorishModeItem);
    if (key != kEnterKey || screen.VigorishModeItem != kAutoVig) break;
    key = percents.Run(con, 13, 64, percent);
    // The percentages may reach down to row 24, below the region restored at the end (rows 13 to
    // 17), so this list has to be closed on its own.
    percents.Close();
    if (key == kEnterKey) break;
  }
  // The key comes from whichever list ended the loop. Enter means a confirmed choice; after Esc
  // both settings stay as they were.
  if (key == kEnterKey) {
    if (screen.VigorishModeItem == kAutoVig) {
      settings.AutoVig = -1;
      settings.Vigorish = VigorishOfPercentItem(percent);
    } else {
      // Vigorish is left alone, so the last automatic percentage is highlighted again the next
      // time.
      settings.AutoVig = 0;
    }
  }
  con.RestoreRegion(13, 45, 17, 80, saved);
}

void HomeFieldAdvantage(ScreenState& screen, SeasonState& season) {
  Console& con = screen.con;
  screen.HelpTopic = topic::kHomeFieldAdvantage;
  con.Locate(3, 4);
  const RegionBuffer teamArea = con.SaveRegion(3, 4, 22, 23);
  ListChoice teams(screen.pickList, TrackedTeamNames(season.teams), 14, 21);
  if (teams.Run(con, 3, 4, season.SelectedTeam) == kEscKey) {
    con.RestoreRegion(3, 4, 22, 23, teamArea);
    return;
  }
  const int team = season.SelectedTeam;  // 1..T: the list keeps its selection in range

  GameDatabase db(season.workDir, season.facts);
  db.Open(Season::CurrentSeason);
  // The extra element lets a team number from 1 index the table directly; element 0 is unused.
  std::vector<int> stored(static_cast<std::size_t>(season.facts.trackedTeams) + 1);
  for (int t = 1; t <= season.facts.trackedTeams; ++t)
    stored[static_cast<std::size_t>(t)] = db.ReadHomeAdvantage(t);
  const int was = stored[static_cast<std::size_t>(team)];

  const RegionBuffer valueArea = con.SaveRegion(7, 26, 19, 32);
  ListChoice values(screen.pickList, HomeAdvantageItems(), 1, 18);
  int item = was + 1;  // a stored value outside 0..9 starts the list on "0"
  // Esc does not cancel here: the highlighted value is stored all the same.
  if (values.Run(con, 7, 26, item) == kEscKey) con.RestoreRegion(7, 26, 19, 32, valueArea);
  // An item is one more than its value: item 4 stands for "3". The comparison comes first, so an
  // unchanged value neither runs the read-only check nor writes to the file.
  if (item - 1 != was && RefusedAsReadOnly(screen, season)) {
    // the advantage stays as it was
  } else if (item - 1 != was && !db.WriteHomeAdvantage(team, item - 1)) {
    // Queried before the database is closed, to choose between the two wordings of the notice.
    const bool replaced = db.Replaced(Season::CurrentSeason);
    screen.windows.Notice(FileNamesOf(season.facts).schedule +
                          (replaced ? " was replaced on disk" : " cannot be written") +
                          ": the advantage stays " + std::to_string(was) + ".  Press any key.");
  }

  // The team list stayed visible beside the values, so both areas are put back here, whichever way
  // the value list ended.
  con.RestoreRegion(3, 4, 22, 23, teamArea);
  con.RestoreRegion(7, 26, 19, 32, valueArea);
  db.Close();
}

void PreviousGamesUsedCommand(ScreenState& screen, SeasonState& season) {
  screen.HelpTopic = topic::kPreviousGamesUsed;
  int selected = PreviousGamesItem(season.settings.PreviousGamesUsed);
  ListChoice list(screen.pickList, PreviousGamesItems(), 2, 18);
  // Items count from 1, so 0 is free to mean "cancelled". The list moves a local copy, and the
  // setting is written only after a choice.
  if (list.Run(screen.con, 6, 67, selected) == kEscKey) selected = 0;
  if (selected != 0) season.settings.PreviousGamesUsed = PreviousGamesOfItem(selected);
  list.Close();
}

void ToggleLastYearStats(ScreenState& screen, SeasonState& season, MenuControl& menu) {
  screen.HelpTopic = topic::kLastYearsStats;
  // Tested before the week, so that a season without previous games gets the notice in the early
  // weeks as well.
  if (season.noPreviousSeason) {
    screen.windows.Notice("Last Year's Stats stays off: the season has no " +
                          std::to_string(season.facts.PreviousYear()) + " games.  Press a key.");
    return;
  }
  if (season.calendar.CurrentWeek <= 3) return;  // the early weeks always use last year's games
  season.UseLastYearStats = Inverted(season.UseLastYearStats);
  menu.SetLastYearStatsMark(season.UseLastYearStats != 0);
}

void ToggleDeleteImportFile(ScreenState& screen, SeasonState& season, MenuControl& menu) {
  screen.HelpTopic = topic::kDeleteImportFile;
  season.settings.DeleteImportFile = Inverted(season.settings.DeleteImportFile);
  menu.SetDeleteImportFileMark(season.settings.DeleteImportFile != 0);
}

void ScreenColors(ScreenState& screen, SeasonState& season) {
  screen.HelpTopic = topic::kScreenColors;
  // Not offered without a colour display (the menu shows the item unavailable then).
  if (screen.ColorDisplay == 0) return;
  // As with the week, the list moves the setting itself, so Esc must restore the number saved
  // below.
  int& scheme = season.settings.SchemeNumber;
  const int before = scheme;
  ListChoice list(screen.pickList, ColorSchemeItems(), 18, 24);
  // Moving the highlight changes no colour; only Enter applies the scheme.
  if (list.Run(screen.con, 13, 45, scheme) == kEscKey) scheme = before;
  else SetColorScheme(screen.scheme, scheme);
  list.Close();
}

void CurrentSettings(ScreenState& screen, SeasonState& season, MenuControl& menu) {
  Console& con = screen.con;
  screen.HelpTopic = topic::kCurrentSettings;
  // The frame takes rows 14 and 19, which leaves rows 15 to 18 for exactly the four lines of the
  // array.
  screen.windows.OpenWindow(14, 40, 19, 68);
  const auto lines =
      CurrentSettingsLines(menu.ItemTexts(), season.calendar, season.facts, season.settings);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    con.Locate(15 + static_cast<int>(k), 42);
    con.PrintDirect(lines[k], screen.scheme.TextAttr);
  }
  screen.windows.WaitKey();
  screen.windows.CloseWindow(14, 40, 19, 68);
}

}  // namespace gs
