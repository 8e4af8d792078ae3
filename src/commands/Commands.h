// The commands that the main menu runs, one per menu item. Each opens its own windows and
// lists, closes them so that the screen is exactly as before, and returns. A command
// draws with the screen's state and works on the season's; the few that change the menu
// itself are handed the menu's controls.
#pragma once

#include "commands/MenuControl.h"
#include "console/ScreenState.h"
#include "database/SeasonState.h"

namespace gs {

// Data
void DataEntryCommand(ScreenState& screen, SeasonState& season);
void MissingData(ScreenState& screen, SeasonState& season, MenuControl& menu);
void TeamSchedules(ScreenState& screen, SeasonState& season);
void TurnoverStandings(ScreenState& screen, SeasonState& season);
void ViewDatabase(ScreenState& screen, SeasonState& season);
void ImportDataCommand(ScreenState& screen, SeasonState& season);
// Analysis
void PicksCommand(ScreenState& screen, SeasonState& season);
// Reports
void ReportsCommand(ScreenState& screen, SeasonState& season, bool print);
// Settings
void DateOfGames(ScreenState& screen, SeasonState& season, MenuControl& menu);
void VigorishCommand(ScreenState& screen, SeasonState& season);
void HomeFieldAdvantage(ScreenState& screen, SeasonState& season);
void PreviousGamesUsedCommand(ScreenState& screen, SeasonState& season);
void ToggleLastYearStats(ScreenState& screen, SeasonState& season, MenuControl& menu);
void ToggleDeleteImportFile(ScreenState& screen, SeasonState& season, MenuControl& menu);
void ScreenColors(ScreenState& screen, SeasonState& season);  // the menu bar is rebuilt after
void CurrentSettings(ScreenState& screen, SeasonState& season, MenuControl& menu);
// Misc
void CalculatorCommand(ScreenState& screen, SeasonState& season);
void CalendarCommand(ScreenState& screen, SeasonState& season);
void DosAccess(ScreenState& screen, SeasonState& season);

}  // namespace gs
