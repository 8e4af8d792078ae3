// The rules of placing bets on an analysed game: how many, of which kinds, the record each
// bet becomes in BETS96C.DAT and the week's bet total.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/BetRecord.h"
#include "database/LedgerFile.h"

namespace gs {

// The bet limit of the dialog: bets are taken while the bet number is below it, so 3
// allows two bets (a line was entered) and 2 one (no line: a side bet only).
inline int BetLimit(bool lineEntered) { return lineEntered ? 3 : 2; }

// What the user bets on.
enum class BetChoice { HomeTeam, Visitor, Under, Over };

// The game a bet is placed on, as the analysis took it.
struct BetGame {
  int week = 1;
  int home = 0;
  int visitor = 0;
  float spread = 0;  // points added to the home team's score
  float line = 0;    // the under/over line, 0 when none was entered
  int vig = 0;       // the game's vigorish, tenths of a percent
};

// The bet's record: a side bet on the home team (side Home, line R(spread x 10)) or on the
// visitor (side Visitor, its team first, line R(spread x -10)); a total bet with the home
// team first, side Total and line R(line x 10). Not graded, both scores 0.
BetRecord MakeBet(const BetGame& game, BetChoice choice, int amount);

inline bool IsAllowedAmount(int amount) { return amount >= 0 && amount <= kMaxBetAmount; }

// "Under" or "Over", a blank and the line text: the description of a total bet.
std::string TotalBetDescription(BetChoice choice, const std::string& lineText);

// The sum of the amounts of the week's bets that are neither deleted nor damaged
// (LedgerRules.h), graded or not.
std::int32_t WeekBetTotal(const SeasonFacts& facts, const std::vector<BetRecord>& bets, int week);

}  // namespace gs
