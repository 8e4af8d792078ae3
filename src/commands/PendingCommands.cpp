// Commands of menu items whose screens are not built yet: each returns at once, leaving
// the screen as it was.
#include "commands/Commands.h"

namespace gs {

void PicksCommand(ScreenState&, SeasonState&) {}

}  // namespace gs
