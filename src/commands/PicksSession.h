// What the screens of the Picks command share while it runs: both states, the season's
// game file held open from the building of the game list to the end of the command, and
// the list of the week's games.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/WeekGames.h"
#include "console/ScreenState.h"
#include "database/GameDatabase.h"
#include "database/SeasonState.h"

namespace gs {

struct PicksSession {
  // The game file in the season's own layout: its geometry decides where each slot lies.
  PicksSession(ScreenState& s, SeasonState& se) : screen(s), season(se), db(se.workDir, se.facts) {}

  int Week() const { return season.calendar.CurrentWeek; }

  ScreenState& screen;
  SeasonState& season;
  GameDatabase db;
  std::vector<WeekGame> games;
};

// The texts of the analysis window's rows 7..11 and 13..20, kept for repainting: line k
// (3..16) belongs to row k + 4; lines 9..16 are the analysis table.
using AnalysisLines = std::array<std::string, 17>;

// The analysis window: rows 4..24, columns 6..74.
inline constexpr int kAnalysisTop = 4, kAnalysisLeft = 6, kAnalysisBottom = 24, kAnalysisRight = 74;
inline constexpr int kLinesColumn = 8;  // where the heading lines are painted

}  // namespace gs
