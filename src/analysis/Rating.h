// The rating of a match-up: each team's score predicted by two methods, points per yard
// ("Pts/Yd") and sum/average ("Sum/Avg"), the home team's with the home-field advantage and
// a turnover adjustment, and the predicted combined score; then the side pick, made only
// when both methods agree, and the over/under pick against the line.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "analysis/TeamTotals.h"
#include "database/PickRecord.h"

namespace gs {

// All fields 16-bit, as painted in the analysis table.
struct MatchupRating {
  // False when either team has no game to rate from: every score and the predicted total
  // are then 0 and neither pick is a play (a rating from no games would be a guess, and
  // the per-game rates would divide by zero).
  bool rated = false;
  std::int16_t homePtsYd = 0;
  std::int16_t visitorPtsYd = 0;
  std::int16_t homeSumAvg = 0;
  std::int16_t visitorSumAvg = 0;
  std::int16_t homeGames = 0;
  std::int16_t visitorGames = 0;
  std::int16_t homeNet = 0;  // takeaways - giveaways over the games summed
  std::int16_t visitorNet = 0;
  std::int16_t predictedTotal = 0;
  std::int16_t homeAdvantage = 0;

  friend bool operator==(const MatchupRating&, const MatchupRating&) = default;
};

std::ostream& operator<<(std::ostream& out, const MatchupRating& rating);

// The steps of the rating, kept for inspection (the worked checks in the tests and the
// data tool's replay show them).
struct RatingSteps {
  std::int16_t hT = 0, hG = 0, vT = 0, vG = 0;   // rounded per-game takeaways and giveaways
  std::int16_t turnoverAdjustment = 0;           // TO
  std::int16_t multiplier = 0;                   // K
  std::int16_t visitorYards = 0, homeYards = 0;  // yV, yH
  float visitorFactor = 0, homeFactor = 0;       // fV, fH
};

// Rates home totals a against visitor totals b with the home-field advantage hfa.
MatchupRating RateMatchup(const TeamTotals& a, const TeamTotals& b, std::int16_t hfa,
                          int previousGamesUsed, RatingSteps* steps = nullptr);

// The side pick: the home team, the visitor or no play (PickSide::NoPlay), and for a play
// the played team's spread (the home spread, or its negation for the visitor).
struct SidePlay {
  PickSide side = PickSide::NoPlay;
  float spread = 0;

  bool IsPlay() const { return side != PickSide::NoPlay; }
  friend bool operator==(const SidePlay&, const SidePlay&) = default;
};

std::ostream& operator<<(std::ostream& out, const SidePlay& play);

// spread: the points added to the home team's score. Each method says the home team covers
// when its margin plus the spread is above 0 (exactly 0 does not cover); the pick is made
// only when both say the same.
SidePlay SidePick(const MatchupRating& rating, float spread);

enum class TotalPlay { None, Over, Under };

std::ostream& operator<<(std::ostream& out, TotalPlay play);

// A play only when the line rounded to the nearest integer (halves to even) is not 0 and
// the predicted total differs from the line; an empty line entry is 0 and never a play.
TotalPlay TotalPick(const MatchupRating& rating, float line);

}  // namespace gs
