// Test helpers: bet and pick records as the bets and picks files hold them, built from the
// few fields a test cares about.
#pragma once

#include "database/BetRecord.h"
#include "database/PickRecord.h"

namespace gs::test {

inline BetRecord MakeBet(BetType type, BetSide side, int team, int other, int line, int amount,
                         BetResult result = BetResult::NotGraded, int week = 3) {
  BetRecord bet;
  bet.week = static_cast<std::int16_t>(week);
  bet.type = type;
  bet.result = result;
  bet.team = static_cast<std::int16_t>(team);
  bet.otherTeam = static_cast<std::int16_t>(other);
  bet.side = side;
  bet.line = static_cast<std::int16_t>(line);
  bet.amount = static_cast<std::int16_t>(amount);
  bet.vig = 100;
  return bet;
}

inline PickRecord MakePick(PickSide side, int team, int other, int spread, int teamScore = 0,
                           int otherScore = 0, int week = 3) {
  PickRecord pick;
  pick.week = static_cast<std::int16_t>(week);
  pick.side = side;
  pick.team = static_cast<std::int16_t>(team);
  pick.otherTeam = static_cast<std::int16_t>(other);
  pick.spread = static_cast<std::int16_t>(spread);
  pick.teamScore = static_cast<std::int16_t>(teamScore);
  pick.otherScore = static_cast<std::int16_t>(otherScore);
  return pick;
}

}  // namespace gs::test
