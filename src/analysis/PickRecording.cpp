/*
 * Works out what a pick record holds and where it belongs, then writes it. PlanPick decides from a
 * list of records alone and changes nothing; RecordPick hands it the file's records and carries
 * out the plan as a replacement or an append.
 */
#include "analysis/PickRecording.h"

#include "analysis/Rounding.h"

namespace gs {

PickWrite PlanPick(const std::vector<PickRecord>& picks, const PickStamp& stamp,
                   const SidePlay& play, int home, int visitor, float spread) {
  const bool visitorPlayed = play.side == PickSide::Visitor;
  PickRecord pick;
  pick.week = Word(stamp.week);
  pick.side = play.side;
  pick.team = Word(visitorPlayed ? visitor : home);
  pick.otherTeam = Word(visitorPlayed ? home : visitor);
  // The spread is kept from the picked team's view: a home spread of -3.5 with the visitor played
  // is stored as 35.
  pick.spread = TenthsWord(visitorPlayed ? -spread : spread);
  pick.lastYear = Word(stamp.useLastYearStats);
  pick.previousGames = Word(stamp.previousGamesUsed);

  std::int64_t target = static_cast<std::int64_t>(picks.size()) + 1;
  bool earlier = false;
  for (std::size_t i = 0; i < picks.size(); ++i) {
    if (picks[i].week == stamp.week && NamesTeam(picks[i], pick.team)) {
      target = static_cast<std::int64_t>(i) + 1;
      earlier = true;
      break;
    }
  }
  return {play.IsPlay() || earlier, target, pick};
}

PickRecorded RecordPick(PicksFile& picks, const PickStamp& stamp, const SidePlay& play, int home,
                        int visitor, float spread) {
  const PickWrite plan = PlanPick(picks.ReadAll(), stamp, play, home, visitor, spread);
  if (!plan.write) return PickRecorded::NothingToWrite;
  // A planned number within the count names an existing record. An append succeeds only if the new
  // record lands on the planned number.
  const bool written = plan.record <= picks.Count() ? picks.Replace(plan.record, plan.pick)
                                                    : picks.Append(plan.pick) == plan.record;
  return written ? PickRecorded::Written : PickRecorded::Failed;
}

}  // namespace gs
