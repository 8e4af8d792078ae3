/*
 * Turns a choice on an analysed game into the record that is stored, and sums a week's stake.
 * MakeBet takes the kind, side and team order from RuleOf and the points from LinePoints, so a new
 * choice has to be handled in both switches.
 */
#include "analysis/BetRules.h"

#include "analysis/Rounding.h"
#include "database/LedgerRules.h"

namespace gs {

namespace {

struct ChoiceRule {
  BetType type;
  BetSide side;
  bool visitorFirst;
};

ChoiceRule RuleOf(BetChoice choice) {
  switch (choice) {
    case BetChoice::HomeTeam:
      return {BetType::Side, BetSide::Home, false};
    case BetChoice::Visitor:
      return {BetType::Side, BetSide::Visitor, true};
    case BetChoice::Under:
      return {BetType::Under, BetSide::Total, false};
    case BetChoice::Over:
      return {BetType::Over, BetSide::Total, false};
  }
  // Reached only by a value outside the enumeration, which is treated as a bet on the home team.
  return {BetType::Side, BetSide::Home, false};
}

// The points the bet is made at: the chosen side's spread or the total.
double LinePoints(const BetGame& game, BetChoice choice) {
  switch (choice) {
    case BetChoice::HomeTeam:
      return game.spread;
    case BetChoice::Visitor:
      // The stored spread is the home team's, so the visitor gets its negation: a home spread of
      // -3.5 is 3.5 for the visitor, and a line of 35 in tenths.
      return -game.spread;
    case BetChoice::Under:
    case BetChoice::Over:
      break;
  }
  return game.line;
}

}  // namespace

BetRecord MakeBet(const BetGame& game, BetChoice choice, int amount) {
  const ChoiceRule rule = RuleOf(choice);
  BetRecord bet;
  bet.week = Word(game.week);
  bet.type = rule.type;
  bet.result = BetResult::NotGraded;
  // The team order follows the choice: the backed team is first in a side bet, while a total bet
  // keeps the home team first.
  bet.team = Word(rule.visitorFirst ? game.visitor : game.home);
  bet.otherTeam = Word(rule.visitorFirst ? game.home : game.visitor);
  bet.side = rule.side;
  bet.line = TenthsWord(LinePoints(game, choice));
  bet.amount = Word(amount);
  bet.vig = Word(game.vig);
  return bet;
}

std::string TotalBetDescription(BetChoice choice, const std::string& lineText) {
  // Any choice but Under reads as "Over", so callers must pass one of the two total bets.
  return std::string(choice == BetChoice::Under ? "Under" : "Over") + ' ' + lineText;
}

std::int32_t WeekBetTotal(const SeasonFacts& facts, const std::vector<BetRecord>& bets, int week) {
  std::int32_t total = 0;
  for (const BetRecord& bet : bets)
    if (bet.week == week && bet.type != BetType::Deleted && IsSound(bet, facts))
      total += bet.amount;
  return total;
}

}  // namespace gs
