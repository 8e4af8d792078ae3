// How far a rating is from the lines it picks against, in points: the side edge of a pick
// when both methods agree (the smaller of the two methods' edges) or of one method alone,
// and the over/under edge.
#pragma once

#include "analysis/Rating.h"

namespace gs::datatool {

enum class SideMethod { BothAgree, PtsYdAlone, SumAvgAlone };

// spread: the points added to the home team's score.
float SideEdge(const MatchupRating& rating, SideMethod method, float spread);
float TotalEdge(const MatchupRating& rating, float line);

// The home team's predicted margin by each method.
int PtsYdMargin(const MatchupRating& rating);
int SumAvgMargin(const MatchupRating& rating);

}  // namespace gs::datatool
