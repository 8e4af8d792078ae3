// Byte layout of the two game database files and the addressing rules shared by every
// reader and writer, computed from the season's geometry (T tracked teams, W weeks, B
// postseason games; see docs/data-format.md). With the 1996 geometry it is:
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
// A season with GSG_SEAS.DAT has T x W slots and, after its postseason games, one site
// byte for every slot and then every postseason game (1 a neutral site).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/DateCodes.h"
#include "core/SeasonFacts.h"
#include "core/SeasonFiles.h"
#include "database/TeamDirectory.h"

namespace gs {

enum class Season { CurrentSeason, PreviousSeason };

inline constexpr int kBowlNameLength = 12;
inline constexpr std::size_t kIndexLength = 2;
inline constexpr std::size_t kWeekDateLength = 6;
inline constexpr std::size_t kHomeAdvantageLength = 2;
inline constexpr int kMaxHomeAdvantage = 9;
inline constexpr int kOriginalSlots = 896;  // the current season's slots in 1996

struct SeasonLayout {
  Season season = Season::CurrentSeason;
  std::string fileName;
  int trackedTeams = 0;
  int weeks = 0;
  int maxTeamGames = 0;
  int weekDateRecordBase = 0;  // the 6-byte record of week w is w + weekDateRecordBase
  int slotRecordBase = 0;      // the 24-byte record of slot s is s + slotRecordBase
  int maxSlots = 0;            // slots 1..maxSlots lie inside the layout
  std::int64_t fixedSize = 0;  // bytes the layout needs whatever the number of games
  // The current season only (0 in the previous season's layout):
  int homeAdvantageRecordBase = 0;  // the 2-byte record of team t is t + base
  int bowls = 0;
  int bowlNameRecordBase = 0;    // the 12-byte record of postseason game b is b + base
  int bowlGameRecordBase = 0;    // the 24-byte record of postseason game b is b + base
  std::int64_t siteOffset = -1;  // the site byte of slot 1; -1: the files have none

  bool HasSites() const { return siteOffset >= 0; }
  bool IsSlot(int slot) const { return slot >= 1 && slot <= maxSlots; }
  bool IsBowl(int b) const { return b >= 1 && b <= bowls; }
  bool IsWeek(int w) const { return w >= 1 && w <= weeks; }
  bool IsTracked(int t) const { return t >= 1 && t <= trackedTeams; }
  int SlotRecordNumber(int slot) const { return slot + slotRecordBase; }
  std::int64_t SiteOffsetOfSlot(int slot) const { return siteOffset + slot - 1; }
  std::int64_t SiteOffsetOfBowl(int b) const { return siteOffset + maxSlots + b - 1; }
};

SeasonLayout LayoutOf(const SeasonFacts& facts, Season season);

// TeamIndex(t) for t = 1..T + 1 at index t (index 0 unused, entries past T + 1 unused):
// team t has the games in slots TeamIndex(t) .. TeamIndex(t + 1) - 1; entry T + 1 only
// closes team T's range.
using TeamIndex = std::array<std::int16_t, kMaxTrackedTeams + 2>;

// Game dates of weeks 1..W as YYMMDD numbers at index w; index 0 (today) and W + 1 (the
// postseason) are 0.
using WeekDateTable = std::array<std::int32_t, kMaxWeeks + 2>;

// The slots of one team's games: first .. first + count - 1; count 0 when it has none.
struct SlotRange {
  int first = 0;
  int count = 0;

  friend bool operator==(const SlotRange&, const SlotRange&) = default;
};

// Team t's slot range from an index as stored. Nothing from the file is trusted: the range
// is cut to the layout's slots 1..maxSlots and to at most W games, a reversed range is
// empty, and so is any team outside 1..T.
SlotRange TeamSlots(const TeamIndex& index, int t, const SeasonLayout& layout);

}  // namespace gs
