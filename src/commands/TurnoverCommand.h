// The window geometry of the turnover standings.
#pragma once

namespace gs {

// The window spans rows top .. top + lines + 5; lines is the number of member lines shown
// at once.
struct TurnoverWindow {
  int top;
  int lines;

  friend bool operator==(const TurnoverWindow&, const TurnoverWindow&) = default;
};

// The window of a conference with members teams: its own fixed rows when the team file
// gives it the number of members the season was laid out for; otherwise one sized for the
// members, as low as the others, and never past row 24 (more members than fit are shown
// a window's worth at a time).
TurnoverWindow TurnoverWindowOf(int code, int members);

}  // namespace gs
