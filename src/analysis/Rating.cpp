/*
 * Turns the summed totals of two teams into two predicted scores each and a predicted combined
 * score, then derives the picks from them. RateMatchup computes the rounded turnover and yardage
 * steps first, because the scores and the total are built from the already rounded values;
 * changing where a step is rounded changes the result. The turnover adjustment and the home-field
 * advantage go into the home scores alone. SidePick and TotalPick read nothing but the finished
 * rating and give no play for an unrated one.
 */
#include "analysis/Rating.h"

#include <cstdlib>
#include <ostream>

#include "analysis/Rounding.h"

namespace gs {

namespace {

// x / y, or x itself when y is 0.
double Ratio(int x, int y) { return y != 0 ? static_cast<double>(x) / y : x; }

// The sum/average factor, the running value held in single precision after each step.
float SumAvgFactor(const TeamTotals& own, const TeamTotals& opponent) {
  // An opponent that allowed 0 yards leaves the numerator undivided: 150 against 100 contributes
  // 1.5, 150 against 0 contributes 150.
  float f = static_cast<float>(Ratio(own.rushFor, opponent.rushAgainst));
  f = static_cast<float>(Ratio(own.passFor, opponent.passAgainst) + f);
  f = static_cast<float>((Ratio(own.pointsFor, opponent.pointsAgainst) + f) / 3);
  return f;
}

// Points per yard times the expected yards; 0.5 is added before the rounding, so an exact
// whole quotient q gives q when even and q + 1 when odd. Without yards gained it is the
// 16-bit product of points and expected yards.
std::int16_t PointsPerYard(const TeamTotals& own, std::int16_t expectedYards) {
  const int gained = own.rushFor + own.passFor;
  // The int product is clamped, not wrapped: 100 points times 400 yards is 40000 and is stored as
  // 32767.
  if (gained == 0) return SaturatedWord(own.pointsFor * expectedYards);
  // With 300 expected yards and 3000 gained, 200 points give 20, and 20.5 rounds to 20; 210 points
  // give 21, and 21.5 rounds to 22.
  return RoundedWord(static_cast<double>(expectedYards) * own.pointsFor / gained + 0.5);
}

}  // namespace

MatchupRating RateMatchup(const TeamTotals& a, const TeamTotals& b, std::int16_t hfa,
                          int previousGamesUsed, RatingSteps* steps) {
  MatchupRating r;
  r.homeGames = a.games;
  r.visitorGames = b.games;
  r.homeNet = SaturatedWord(a.takeaways - a.giveaways);
  r.visitorNet = SaturatedWord(b.takeaways - b.giveaways);
  r.homeAdvantage = hfa;
  // Leaving here keeps the divisions below away from 0. Games, nets and the home advantage are
  // already set, so an unrated result still carries them, and the caller's steps stay untouched.
  if (a.games <= 0 || b.games <= 0) return r;
  r.rated = true;

  const double n = a.games + b.games;
  RatingSteps s;
  s.hT = RoundedWord(static_cast<double>(a.takeaways) / a.games);
  s.hG = RoundedWord(static_cast<double>(a.giveaways) / a.games);
  s.vT = RoundedWord(static_cast<double>(b.takeaways) / b.games);
  s.vG = RoundedWord(static_cast<double>(b.giveaways) / b.games);
  // Positive favours the home team: rates of 2 taken and 1 given against 1 taken and 2 given make
  // 4 * (1 - (-1)) = 8.
  s.turnoverAdjustment = SaturatedWord(4 * ((s.hT - s.hG) - (s.vT - s.vG)));
  // The division by 9 is an integer one: with 11 previous games, rates summing to 0..8 give 11,
  // and 9..17 give 22.
  s.multiplier = SaturatedWord(((s.vT + s.vG + s.hT + s.hG) / 9 + 1) * previousGamesUsed);
  // What one team gained and the other allowed, over the games of both: 4000 gained and 3600
  // allowed in 10 games each make 7600 / 20 = 380.
  s.visitorYards = RoundedWord((a.rushAgainst + a.passAgainst + b.rushFor + b.passFor) / n);
  s.homeYards = RoundedWord((b.rushAgainst + b.passAgainst + a.rushFor + a.passFor) / n);
  const int to = s.turnoverAdjustment;

  r.visitorPtsYd = PointsPerYard(b, s.visitorYards);
  r.homePtsYd = SaturatedWord(PointsPerYard(a, s.homeYards) + hfa + to);

  s.visitorFactor = SumAvgFactor(b, a);
  s.homeFactor = SumAvgFactor(a, b);
  r.visitorSumAvg = RoundedWord((a.pointsAgainst + b.pointsFor) / n * s.visitorFactor);
  // The advantage is added before the rounding and the turnovers after it. The order shows at
  // halves: 20.5 + 3 rounds to 24, while rounding 20.5 first would give 23.
  r.homeSumAvg =
      SaturatedWord(RoundedWord((b.pointsAgainst + a.pointsFor) / n * s.homeFactor + hfa) + to);

  // The absolute value makes turnovers raise the total whichever team they favour: an adjustment
  // of -8 with multiplier 11 adds 88 before the division, 4.4 points over 20 games.
  const std::int16_t weightedTurnovers = SaturatedWord(std::abs(to) * s.multiplier);
  r.predictedTotal = RoundedWord(
      (hfa + weightedTurnovers + b.pointsFor + b.pointsAgainst + a.pointsFor + a.pointsAgainst) /
      n);
  if (steps) *steps = s;
  return r;
}

SidePlay SidePick(const MatchupRating& rating, float spread) {
  if (!rating.rated) return {};
  // At 24 to 20 a spread of -3 leaves 1 and covers, while -4 leaves 0 and does not. When both
  // methods end at 0 the visitor is therefore picked, at +4.
  const bool ptsYdCovers = static_cast<float>(rating.homePtsYd - rating.visitorPtsYd) + spread > 0;
  const bool sumAvgCovers =
      static_cast<float>(rating.homeSumAvg - rating.visitorSumAvg) + spread > 0;
  if (ptsYdCovers != sumAvgCovers) return {};
  if (ptsYdCovers) return {PickSide::Home, spread};
  return {PickSide::Visitor, -spread};
}

TotalPlay TotalPick(const MatchupRating& rating, float line) {
  // A line of 0.5 rounds to 0 and gives no play, but the comparisons below use the line unrounded:
  // 45 against 45.5 is Under.
  if (!rating.rated || RoundHalfEven(line) == 0) return TotalPlay::None;
  const float predicted = rating.predictedTotal;
  if (predicted < line) return TotalPlay::Under;
  if (predicted > line) return TotalPlay::Over;
  return TotalPlay::None;
}

std::ostream& operator<<(std::ostream& out, const MatchupRating& r) {
  if (!r.rated) out << "(unrated) ";
  return out << "{Pts/Yd " << r.homePtsYd << '/' << r.visitorPtsYd << ", Sum/Avg " << r.homeSumAvg
             << '/' << r.visitorSumAvg << ", games " << r.homeGames << '/' << r.visitorGames
             << ", net " << r.homeNet << '/' << r.visitorNet << ", U/O " << r.predictedTotal
             << ", HFA " << r.homeAdvantage << '}';
}

std::ostream& operator<<(std::ostream& out, const SidePlay& play) {
  out << play.side;
  if (play.IsPlay()) out << ' ' << play.spread;
  return out;
}

std::ostream& operator<<(std::ostream& out, TotalPlay play) {
  switch (play) {
    case TotalPlay::None:
      return out << "None";
    case TotalPlay::Over:
      return out << "Over";
    case TotalPlay::Under:
      return out << "Under";
  }
  // Reached only by a value outside the enumerators, for which nothing is printed.
  return out;
}

}  // namespace gs
