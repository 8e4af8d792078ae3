// The Settings menu's commands.
#include "app/App.h"
#include "app/Commands.h"

namespace gs {

void DateOfGames(App&) {}
void VigorishCommand(App&) {}
void HomeFieldAdvantage(App&) {}
void PreviousGamesUsedCommand(App&) {}
void ToggleLastYearStats(App&) {}
void ToggleDeleteImportFile(App&) {}
void ScreenColors(App&) {}
void CurrentSettings(App&) {}

}  // namespace gs
