// Games for the test seasons: written into the SCHED96C.DAT of a season directory, each
// team's slots in the order given and the teams in id order, the index to match.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "database/GameFileFixture.h"

namespace gs::test {

inline GameRecord WithScore(GameRecord g, int visitorPoints, int homePoints, int visitorRushing) {
  g.visitorPoints = static_cast<std::int16_t>(visitorPoints);
  g.homePoints = static_cast<std::int16_t>(homePoints);
  g.visitorRushing = static_cast<std::int16_t>(visitorRushing);
  return g;
}

using TeamGamesMap = std::map<int, std::vector<GameRecord>>;

// The slot of each team's first game as WriteGames lays them out.
inline std::map<int, int> FirstSlots(const TeamGamesMap& games) {
  std::map<int, int> first;
  int slot = 1;
  for (int t = 1; t <= 81; ++t) {
    first[t] = slot;
    if (auto it = games.find(t); it != games.end()) slot += static_cast<int>(it->second.size());
  }
  return first;
}

inline void WriteGames(const std::filesystem::path& dir, const TeamGamesMap& games) {
  Bytes sched = ReadBytes(dir / "SCHED96C.DAT");
  const std::map<int, int> first = FirstSlots(games);
  for (int t = 1; t <= 81; ++t) Put16(sched, IndexOffset(t), first.at(t));
  for (const auto& [t, list] : games)
    for (std::size_t k = 0; k < list.size(); ++k)
      PutGame(sched, CurrentSlotOffset(first.at(t) + static_cast<int>(k)), list[k]);
  WriteBytes(dir / "SCHED96C.DAT", sched);
}

}  // namespace gs::test
