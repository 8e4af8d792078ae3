#include "imports/TypedTotal.h"

#include <algorithm>

#include "core/WholeFile.h"
#include "imports/SeasonRead.h"
#include "imports/TotalsFile.h"

namespace gs {

bool IsStorableTotal(int tenths) { return tenths >= 1 && tenths <= kMaxTotal; }

bool StoreTypedTotal(const std::filesystem::path& directory, const SeasonFacts& facts, int week,
                     int visitor, int home, int overUnder) {
  if (!IsStorableTotal(overUnder)) return false;
  SeasonData data;
  ReadTeamsAndGames(directory, facts, data);
  if (!FindScheduledGame(data.current, week, visitor, home)) return false;
  Diagnostics problems;
  std::optional<std::vector<TotalLine>> totals =
      ReadTotals(directory / kTotalsFile, data, problems);
  if (!totals) return false;
  TotalLine typed;
  typed.year = facts.year;
  typed.week = week;
  typed.visitor = visitor;
  typed.home = home;
  auto stored = std::find_if(totals->begin(), totals->end(),
                             [&typed](const TotalLine& t) { return t.Key() == typed.Key(); });
  if (stored == totals->end()) stored = totals->insert(totals->end(), typed);
  if (stored->overUnder == overUnder && stored->provider.empty()) return true;
  stored->overUnder = overUnder;
  stored->provider.clear();
  return ReplaceWholeFile(directory / kTotalsFile, TotalsText(*totals, data));
}

}  // namespace gs
