// Checks the ledgers of a season folder (PICKS96C.DAT and BETS96C.DAT for 1996), when they
// are there:
// whole records, and each record within the rules of database/LedgerRules.h, a record that
// breaks one reported with its number ("BETS96C.DAT: 22-byte record 3 (bet 3): week -5 is
// not 1..16"). A folder without a ledger has no bets or no picks yet, which is sound.
#pragma once

#include <filesystem>

#include "core/Diagnostics.h"
#include "core/SeasonFacts.h"

namespace gs::datatool {

void CheckLedgers(const std::filesystem::path& directory, const SeasonFacts& facts,
                  Diagnostics& diagnostics);

}  // namespace gs::datatool
