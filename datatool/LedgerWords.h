// The words the data tool's CSV files write for the codes of bets and picks.
#pragma once

#include "database/BetRecord.h"

namespace gs::datatool {

// "won", "lost", "push", or empty for a bet not graded (and any other code).
const char* ResultWord(BetResult result);

}  // namespace gs::datatool
