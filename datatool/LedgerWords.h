// The words the data tool's CSV files write for the codes of bets and picks.
#pragma once

#include "database/BetRecord.h"

namespace gs::datatool {

// "side", "under", "over", or empty for a deleted bet (and any other code).
const char* TypeWord(BetType type);

// "home", "away", or "total" for the bet on a game's total (and any other code).
const char* SideWord(BetSide side);

// "won", "lost", "push", or empty for a bet not graded (and any other code).
const char* ResultWord(BetResult result);

}  // namespace gs::datatool
