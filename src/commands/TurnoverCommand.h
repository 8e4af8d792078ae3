// The window geometry of the turnover standings.
#pragma once

#include "core/SeasonFacts.h"

namespace gs {

// The window spans rows top .. top + lines + 5; lines is the number of member lines shown
// at once.
struct TurnoverWindow {
  int top;
  int lines;

  friend bool operator==(const TurnoverWindow&, const TurnoverWindow&) = default;
};

// The window of a conference with members teams: in a 1996 season its own fixed rows when
// the team file gives it the number of members the season was laid out for; otherwise one
// sized for the members, as low as the others, and never past row 24 (more members than
// fit are shown a window's worth at a time).
TurnoverWindow TurnoverWindowOf(const SeasonFacts& facts, int code, int members);

}  // namespace gs
