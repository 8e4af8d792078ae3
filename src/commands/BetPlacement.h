// The bet dialog at the foot of the analysis window: up to two bets on the game just
// rated (one, a side bet, when no line was entered), each appended to BETS96C.DAT once
// the user confirms it.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/BetRules.h"
#include "commands/PicksSession.h"
#include "database/LedgerFile.h"

namespace gs {

// The texts the dialog shows of the game.
struct BetTexts {
  std::string homeName;     // the home team's name without trailing blanks, in capitals
  std::string visitorName;  // the visitor's name as stored
  std::string homeSpread;   // the home team's spread text
  std::string visitorSpread;
  std::string lineText;  // the line's number text, or " No Line"
};

// Takes bets while the bet number is below betLimit (3 with a line, 2 without, when the
// one bet is a side bet without the type question). Each confirmed bet whose record is
// written adds its amount to weekTotal and shows in the window; a bet whose record cannot
// be written is said so and not counted.
void BetPlacement(ScreenState& screen, AnalysisLines& lines, BetsFile& bets, const BetGame& game,
                  const BetTexts& texts, int betLimit, std::int32_t& weekTotal);

}  // namespace gs
