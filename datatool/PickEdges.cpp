/*
 * Measures, in points, how far predicted margins and totals lie from the betting lines; signs are
 * dropped, so a caller learns the distance but not the side.
 */
#include "datatool/PickEdges.h"

#include <algorithm>
#include <cmath>

namespace gs::datatool {

int PtsYdMargin(const MatchupRating& r) { return r.homePtsYd - r.visitorPtsYd; }
int SumAvgMargin(const MatchupRating& r) { return r.homeSumAvg - r.visitorSumAvg; }

float SideEdge(const MatchupRating& r, SideMethod method, float spread) {
  // A home margin of 10 with a spread of -7 gives an edge of 3.
  const float ptsYd = std::fabs(static_cast<float>(PtsYdMargin(r)) + spread);
  const float sumAvg = std::fabs(static_cast<float>(SumAvgMargin(r)) + spread);
  if (method == SideMethod::PtsYdAlone) return ptsYd;
  if (method == SideMethod::SumAvgAlone) return sumAvg;
  return std::min(ptsYd, sumAvg);  // both agree by at least this much
}

float TotalEdge(const MatchupRating& r, float line) {
  return std::fabs(static_cast<float>(r.predictedTotal) - line);
}

}  // namespace gs::datatool
