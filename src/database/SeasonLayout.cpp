/*
 * Computes where each part of the two game files starts, from the season's numbers of teams, weeks
 * and postseason games. LayoutOf picks the layout of the wanted season and then fills in the
 * fields both share. TeamSlots turns a stored index into a slot range that stays within such a
 * layout.
 */
#include "database/SeasonLayout.h"

#include <algorithm>

namespace gs {

namespace {

// TeamIndex entries are 16-bit, so the previous season's open-ended slot area ends at the
// last slot such an index can close.
constexpr int kPreviousMaxSlots = INT16_MAX - 1;

constexpr int RoundUp(std::int64_t bytes, int length) {
  return static_cast<int>((bytes + length - 1) / length);
}

SeasonLayout CurrentLayout(const SeasonFacts& facts) {
  SeasonLayout layout;
  const int t = facts.trackedTeams;
  layout.homeAdvantageRecordBase = t + 1;
  layout.weekDateRecordBase = RoundUp(4 * (t + 1), 6);
  // Rounding up puts slot 1 on a whole 24-byte record: 80 teams and 15 weeks give 6 * (54 + 15) =
  // 414 bytes, so 18 records come before it.
  layout.slotRecordBase = RoundUp(6 * (layout.weekDateRecordBase + facts.weeks), 24);
  layout.maxSlots = IsOriginalGeometry(facts) ? kOriginalSlots : t * facts.weeks;
  layout.bowls = facts.postseasonGames;
  // One 24-byte slot record spans two 12-byte name records, hence the factor 2.
  layout.bowlNameRecordBase = 2 * (layout.slotRecordBase + layout.maxSlots);
  layout.bowlGameRecordBase = RoundUp(layout.bowlNameRecordBase + layout.bowls, 2);
  const std::int64_t end = 24 * std::int64_t{layout.bowlGameRecordBase + layout.bowls};
  if (facts.hasFactsFile) layout.siteOffset = end;
  layout.fixedSize = facts.hasFactsFile ? end + layout.maxSlots + layout.bowls : end;
  return layout;
}

SeasonLayout PreviousLayout(const SeasonFacts& facts) {
  SeasonLayout layout;
  layout.season = Season::PreviousSeason;
  layout.weekDateRecordBase = RoundUp(2 * (facts.trackedTeams + 1), 6);
  layout.slotRecordBase = RoundUp(6 * (layout.weekDateRecordBase + facts.weeks), 24);
  layout.maxSlots = kPreviousMaxSlots;
  layout.fixedSize = 24 * std::int64_t{layout.slotRecordBase};
  return layout;
}

}  // namespace

SeasonLayout LayoutOf(const SeasonFacts& facts, Season season) {
  SeasonLayout layout =
      season == Season::CurrentSeason ? CurrentLayout(facts) : PreviousLayout(facts);
  const SeasonFileNames names = FileNamesOf(facts);
  layout.fileName = season == Season::CurrentSeason ? names.schedule : names.stats;
  layout.trackedTeams = facts.trackedTeams;
  layout.weeks = facts.weeks;
  layout.maxTeamGames = facts.MaxTeamGames();
  return layout;
}

SlotRange TeamSlots(const TeamIndex& index, int t, const SeasonLayout& layout) {
  if (!layout.IsTracked(t)) return {};
  const int first = std::clamp<int>(index[static_cast<std::size_t>(t)], 1, layout.maxSlots + 1);
  const int end =
      std::clamp<int>(index[static_cast<std::size_t>(t) + 1], first, layout.maxSlots + 1);
  return {first, std::min(end - first, layout.maxTeamGames)};
}

}  // namespace gs
