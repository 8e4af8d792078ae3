/*
 * Tests a decoded bet or pick against a table of inclusive ranges and returns the first breach as
 * text, empty when there is none. Both overloads go from single fields to rules between fields,
 * and each later rule is tried only while no fault has been found. Nothing is kept between calls.
 */
#include "database/LedgerRules.h"

#include "core/SeasonFiles.h"
#include "database/Settings.h"
#include "database/TeamDirectory.h"

namespace gs {

namespace {

struct FieldRule {
  const char* name;
  int value;
  int low, high;
};

template <std::size_t N>
std::string FirstFault(const FieldRule (&rules)[N]) {
  // Row order decides what is reported: a bet with week -5 and team 0 gives only the week's
  // message.
  for (const FieldRule& r : rules) {
    if (r.value < r.low || r.value > r.high)
      return std::string(r.name) + " " + std::to_string(r.value) + " is not " +
             std::to_string(r.low) + ".." + std::to_string(r.high);
  }
  return {};
}

// A scoped enum does not convert to int by itself; a stored code without an enumerator keeps its
// number here, so the range test can catch it.
int Code(auto code) { return static_cast<int>(code); }

std::string TeamsFault(int team, int otherTeam) {
  if (team == otherTeam) return "team " + std::to_string(team) + " plays itself";
  return {};
}

}  // namespace

std::string RecordFault(const BetRecord& bet, const SeasonFacts& facts) {
  const FieldRule rules[] = {
      {"week", bet.week, 1, facts.BowlWeek()},
      {"type", Code(bet.type), Code(BetType::Side), Code(BetType::Over)},
      {"result", Code(bet.result), Code(BetResult::Won), Code(BetResult::Push)},
      {"team", bet.team, 1, facts.LastTeamId()},
      {"other team", bet.otherTeam, 1, facts.LastTeamId()},
      {"side", Code(bet.side), Code(BetSide::Home), Code(BetSide::Total)},
      {"amount", bet.amount, 0, kMaxBetAmount},
      {"vig", bet.vig, kVigorishRange.low, kVigorishRange.high},
  };
  std::string fault = FirstFault(rules);
  if (fault.empty()) fault = TeamsFault(bet.team, bet.otherTeam);
  // A side bet is on one of the teams, an under or over bet on the game's total; a deleted
  // bet keeps the side it was placed with.
  const bool totalSide = bet.side == BetSide::Total;
  if (fault.empty() && bet.type == BetType::Side && totalSide) fault = "a side bet on the total";
  if (fault.empty() && (bet.type == BetType::Under || bet.type == BetType::Over) && !totalSide)
    fault = "a total bet on one team's side";
  return fault;
}

std::string RecordFault(const PickRecord& pick, const SeasonFacts& facts) {
  // The side's bounds are its lowest and highest enumerators, -1 and 1, so a stored 2 gives "side
  // 2 is not -1..1". An enumerator added beyond them would be reported as a fault until the row is
  // widened.
  const FieldRule rules[] = {
      {"week", pick.week, 1, facts.BowlWeek()},
      {"side", Code(pick.side), Code(PickSide::Home), Code(PickSide::NoPlay)},
      {"team", pick.team, 1, facts.LastTeamId()},
      {"other team", pick.otherTeam, 1, facts.LastTeamId()},
  };
  std::string fault = FirstFault(rules);
  // Holds for NoPlay too, which still names the home team and the visitor.
  if (fault.empty()) fault = TeamsFault(pick.team, pick.otherTeam);
  return fault;
}

}  // namespace gs
