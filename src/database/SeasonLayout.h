// Byte layout of the two game database files and the addressing rules shared by every
// reader and writer.
//
// SCHED96C.DAT (current season):
//   bytes     0..161    2-byte records 1..81:     TeamIndex(t), first game slot of team t
//   bytes   162..321    2-byte records 82..161:   home-field advantage of team t (t + 81)
//   bytes   322..323    2-byte record 162:        not used, left unchanged
//   bytes   324..413    6-byte records 55..69:    date of week w (w + 54), "YYMMDD"
//   bytes   414..431    not used
//   bytes   432..21935  24-byte records 19..914:  game slots 1..896 (slot s is s + 18)
//   bytes 21936..22139  12-byte records 1829..1845: bowl names (bowl b is b + 1828)
//   bytes 22140..22151  12-byte record 1846:      not used
//   bytes 22152..22559  24-byte records 924..940: bowl games (bowl b is b + 923)
// STATS95C.DAT (previous season):
//   bytes     0..161    2-byte records 1..81:     TeamIndex(t)
//   bytes   162..251    6-byte records 28..42:    date of week w (w + 27)
//   bytes   252..263    not used
//   bytes   264..       24-byte records 12..:     game slots (slot s is s + 11)
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/DateCodes.h"
#include "core/SeasonFiles.h"
#include "database/TeamDirectory.h"

namespace gs {

enum class Season { CurrentSeason, PreviousSeason };

inline constexpr int kBowls = 17;
inline constexpr int kBowlNameLength = 12;
inline constexpr int kMaxTeamGames = kWeeks;  // at most one game a week
inline constexpr std::size_t kIndexLength = 2;
inline constexpr std::size_t kWeekDateLength = 6;
inline constexpr std::size_t kHomeAdvantageLength = 2;
inline constexpr int kMaxHomeAdvantage = 9;

struct SeasonLayout {
  Season season;
  const char* fileName;
  int weekDateRecordBase;  // the 6-byte record of week w is w + weekDateRecordBase
  int slotRecordBase;      // the 24-byte record of slot s is s + slotRecordBase
  int maxSlots;            // slots 1..maxSlots lie inside the layout
  std::int64_t fixedSize;  // bytes the layout needs whatever the number of games
};

const SeasonLayout& LayoutOf(Season season);

namespace schedule_file {
inline constexpr int kHomeAdvantageRecordBase = 81;  // 2-byte record of team t is t + 81
inline constexpr int kBowlNameRecordBase = 1828;     // 12-byte record of bowl b is b + 1828
inline constexpr int kBowlGameRecordBase = 923;      // 24-byte record of bowl b is b + 923
inline constexpr std::int64_t kSize = 22560;         // nothing past byte 22559 is read
}  // namespace schedule_file

// TeamIndex(t) for t = 1..81 at index t (index 0 unused): team t has the games in slots
// TeamIndex(t) .. TeamIndex(t + 1) - 1; entry 81 only closes team 80's range.
using TeamIndex = std::array<std::int16_t, kTrackedTeams + 2>;

// Game dates of weeks 1..15 as YYMMDD numbers at index w; index 0 (today) and 16 (the
// bowls) are 0.
using WeekDateTable = std::array<std::int32_t, BowlWeek + 1>;

// The slots of one team's games: first .. first + count - 1; count 0 when it has none.
struct SlotRange {
  int first = 0;
  int count = 0;

  friend bool operator==(const SlotRange&, const SlotRange&) = default;
};

// Team t's slot range from an index as stored. Nothing from the file is trusted: the range
// is cut to the season's slots 1..maxSlots and to at most 15 games, a reversed range is
// empty, and so is any team outside 1..80.
SlotRange TeamSlots(const TeamIndex& index, int t, Season season);

// The 24-byte record number of a slot: slot + 18 (current season) or slot + 11 (previous).
int SlotRecordNumber(Season season, int slot);

}  // namespace gs
