// The year-to-date betting results viewed in a window or printed.
#pragma once

#include "console/ScreenState.h"
#include "database/SeasonState.h"

namespace gs {

// Adds up the graded bets of BETS96C.DAT up to the current week and shows the table until
// a key is pressed, or prints it (the caller has opened its progress window and placed
// the cursor for the printer's messages).
void YearToDateReport(ScreenState& screen, const SeasonState& season, bool print);

}  // namespace gs
