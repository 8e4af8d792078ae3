// What a record of PICKS96C.DAT or BETS96C.DAT holds when the program wrote it: codes it
// knows, a week of the season, two different known teams, and for a bet an amount and a
// vigorish the bet dialog allows. A record outside these rules is damage; `check` reports
// it with its number, and the reports, their totals and the export leave it out, so that
// one such record (a "won" bet of week -5 for $32,767) cannot change a figure.
#pragma once

#include <string>

#include "core/SeasonFacts.h"
#include "database/BetRecord.h"
#include "database/PickRecord.h"

namespace gs {

// The first rule the record breaks, as "week -5 is not 1..16"; empty when it keeps them. The
// weeks and teams are those of the season.
std::string RecordFault(const BetRecord& bet, const SeasonFacts& facts);
std::string RecordFault(const PickRecord& pick, const SeasonFacts& facts);

inline bool IsSound(const BetRecord& bet, const SeasonFacts& facts) {
  return RecordFault(bet, facts).empty();
}
inline bool IsSound(const PickRecord& pick, const SeasonFacts& facts) {
  return RecordFault(pick, facts).empty();
}

}  // namespace gs
