// Test helper: a season for the Picks command whose first game of week 5 rates exactly as
// the worked example of the rating: team 1 at home against team 2, each with four earlier
// games, the first holding all of the sums and the other three not entered yet.
#pragma once

#include "support/SeasonImage.h"

namespace gs::test {

inline constexpr int kPicksWeek = 5;  // 10/05/96 in the minimal season
inline constexpr int kPicksHome = 1, kPicksVisitor = 2;

// Team 1 at home against team 2 in week 5 with the totals of the worked example over four
// earlier games (the first holds all the sums, the other three are not entered yet);
// team 3 at team 4 (-6.5) the same week; team 5 against an untracked opponent.
inline TeamGames WorkedExampleSeason() {
  auto earlier = [](int t, StatBlock own, StatBlock opp) {
    std::vector<GameRecord> games = {MakeGame(1, 95, opp, t, own)};
    for (int w = 2; w <= 4; ++w) games.push_back(MakeGame(w, t, {}, 96, {}));
    return games;
  };
  std::vector<GameRecord> home =
      earlier(kPicksHome, Block(120, 800, 1000, 5), Block(60, 500, 900, 12));
  std::vector<GameRecord> visitor =
      earlier(kPicksVisitor, Block(100, 700, 900, 9), Block(80, 600, 1000, 7));
  const GameRecord game = MakeGame(kPicksWeek, kPicksVisitor, {}, kPicksHome, {}, 1000);
  home.push_back(game);
  visitor.push_back(game);
  const GameRecord other = MakeGame(kPicksWeek, 3, {}, 4, {}, -65);
  return {{kPicksHome, home},
          {kPicksVisitor, visitor},
          {3, {other}},
          {4, {other}},
          {5, {MakeGame(kPicksWeek, 97, {}, 5, {}, -30)}}};
}

// Writes the season into a minimal season's SCHED96C.DAT, keeping its week dates, with
// home-field advantage 3 for the home team.
inline void WriteSchedule(const std::filesystem::path& dir, const TeamGames& games) {
  const Bytes old = ReadBytes(dir / "SCHED96C.DAT");
  std::vector<int> hfa(80, 0);
  hfa[kPicksHome - 1] = 3;
  Bytes image = SeasonImage(games, true, hfa);
  std::copy(old.begin() + 324, old.begin() + 414, image.begin() + 324);
  WriteBytes(dir / "SCHED96C.DAT", image);
}

}  // namespace gs::test
