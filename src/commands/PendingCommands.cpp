// Commands of menu items whose screens are not built yet: each returns at once, leaving
// the screen as it was.
#include "commands/Commands.h"

namespace gs {

void TurnoverStandings(ScreenState&, SeasonState&) {}
void PicksCommand(ScreenState&, SeasonState&) {}
void ReportsCommand(ScreenState&, SeasonState&, bool) {}

}  // namespace gs
