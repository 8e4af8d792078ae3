#include "database/SeasonLayout.h"

#include <algorithm>

#include "core/SeasonFiles.h"

namespace gs {

namespace {

// TeamIndex entries are 16-bit, so the previous season's open-ended slot area ends at the
// last slot such an index can close.
constexpr int kPreviousMaxSlots = INT16_MAX - 1;

constexpr SeasonLayout kCurrent{Season::CurrentSeason, kScheduleFileName, 54, 18, 896,
                                schedule_file::kSize};
constexpr SeasonLayout kPrevious{
    Season::PreviousSeason, kStatsFileName, 27, 11, kPreviousMaxSlots, 264};

}  // namespace

const SeasonLayout& LayoutOf(Season season) {
  return season == Season::CurrentSeason ? kCurrent : kPrevious;
}

SlotRange TeamSlots(const TeamIndex& index, int t, Season season) {
  if (!IsTrackedTeam(t)) return {};
  const int maxSlots = LayoutOf(season).maxSlots;
  const int first = std::clamp<int>(index[static_cast<std::size_t>(t)], 1, maxSlots + 1);
  const int end = std::clamp<int>(index[static_cast<std::size_t>(t) + 1], first, maxSlots + 1);
  return {first, std::min(end - first, kMaxTeamGames)};
}

int SlotRecordNumber(Season season, int slot) { return slot + LayoutOf(season).slotRecordBase; }

}  // namespace gs
