// The commands that the main menu runs, one per menu item. Each opens its own windows and
// lists, closes them so that the screen is exactly as before, and returns.
#pragma once

namespace gs {

class App;

// Data
void DataEntryCommand(App& app);
void MissingData(App& app);
void TeamSchedules(App& app);
void TurnoverStandings(App& app);
void ViewDatabase(App& app);
// Analysis
void PicksCommand(App& app);
// Reports
void ReportsCommand(App& app, bool print);
// Settings
void DateOfGames(App& app);
void VigorishCommand(App& app);
void HomeFieldAdvantage(App& app);
void PreviousGamesUsedCommand(App& app);
void ToggleLastYearStats(App& app);
void ToggleDeleteImportFile(App& app);
void ScreenColors(App& app);  // the main loop rebuilds the menu bar afterwards
void CurrentSettings(App& app);
// Misc
void CalculatorCommand(App& app);
void CalendarCommand(App& app);
void DosAccess(App& app);

}  // namespace gs
