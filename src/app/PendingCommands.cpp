// Commands of menu items whose screens are not built yet: each returns at once, leaving
// the screen as it was.
#include "app/App.h"
#include "app/Commands.h"

namespace gs {

void TurnoverStandings(App&) {}
void PicksCommand(App&) {}
void ReportsCommand(App&, bool) {}

}  // namespace gs
