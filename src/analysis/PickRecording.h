// Recording the program's side pick of an analysed game in PICKS96C.DAT: at most one
// record per game and week, replaced when the game is analysed again.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/Rating.h"
#include "database/LedgerFile.h"
#include "database/PickRecord.h"

namespace gs {

// The settings a pick is stamped with.
struct PickStamp {
  int week = 1;              // CurrentWeek
  int useLastYearStats = 0;  // -1 on, 0 off
  int previousGamesUsed = 11;
};

// What recording a pick does to the file: write `pick` as record `record` (an existing one
// to replace, or Count() + 1 to append), or nothing.
struct PickWrite {
  bool write = false;
  std::int64_t record = 0;
  PickRecord pick;
};

// The pick's team and other team are the played team and its opponent, or with no play
// the home team and the visitor. The target is the first record of the week naming the
// pick's team as team or otherTeam, else the record after the last. A play is always
// written; no play withdraws an earlier pick (side NoPlay) and writes nothing when there
// was none.
PickWrite PlanPick(const std::vector<PickRecord>& picks, const PickStamp& stamp,
                   const SidePlay& play, int home, int visitor, float spread);

enum class PickRecorded { Written, NothingToWrite, Failed };

// Plans the pick against the file's records and writes it.
PickRecorded RecordPick(PicksFile& picks, const PickStamp& stamp, const SidePlay& play, int home,
                        int visitor, float spread);

}  // namespace gs
