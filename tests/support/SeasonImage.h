// Test helper: small SCHED96C.DAT and STATS95C.DAT images built from per-team game lists,
// written byte by byte from the documented layout.
#pragma once

#include <map>
#include <vector>

#include "database/GameFileFixture.h"

namespace gs::test {

inline StatBlock Block(int points, int rushing, int passing, int turnovers) {
  return {static_cast<std::int16_t>(points), static_cast<std::int16_t>(rushing),
          static_cast<std::int16_t>(passing), static_cast<std::int16_t>(turnovers)};
}

// Each tracked team's games in slot order; teams not named have none.
using TeamGames = std::map<int, std::vector<GameRecord>>;

// The index and the slots of either season (the previous season's image as long as its
// slots need), and the home-field advantages of teams 1, 2, ...
inline Bytes SeasonImage(const TeamGames& games, bool current,
                         std::vector<int> homeAdvantage = {}) {
  Bytes bytes(current ? kScheduleSize : 264, 0);
  int slot = 1;
  for (int t = 1; t <= 81; ++t) {
    Put16(bytes, IndexOffset(t), slot);
    if (t > 80) break;
    auto found = games.find(t);
    if (found == games.end()) continue;
    for (const GameRecord& g : found->second) {
      const std::size_t at = current ? CurrentSlotOffset(slot) : PreviousSlotOffset(slot);
      if (bytes.size() < at + 24) bytes.resize(at + 24, 0);
      PutGame(bytes, at, g);
      ++slot;
    }
  }
  for (std::size_t t = 1; t <= homeAdvantage.size(); ++t)
    Put16(bytes, HomeAdvantageOffset(static_cast<int>(t)), homeAdvantage[t - 1]);
  return bytes;
}

}  // namespace gs::test
