#include "imports/TotalsFile.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "core/Csv.h"
#include "imports/TeamNames.h"

namespace gs {

std::optional<std::vector<TotalLine>> ReadTotals(const std::filesystem::path& path,
                                                 const SeasonData& data, Diagnostics& diagnostics,
                                                 FaultyTotals faulty) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::vector<TotalLine>{};
  std::optional<CsvSource> csv = CsvSource::Load(path,
                                                 {{"season"},
                                                  {"week"},
                                                  {"away_team"},
                                                  {"home_team"},
                                                  {"over_under"},
                                                  {"spread_open", false},
                                                  {"over_under_open", false},
                                                  {"provider", false}},
                                                 diagnostics);
  if (!csv) {
    if (faulty == FaultyTotals::LeaveOut) return std::vector<TotalLine>{};
    return std::nullopt;
  }
  const int errors = diagnostics.ErrorCount();
  const TeamNames names(data);
  std::vector<TotalLine> totals;
  std::set<std::tuple<int, int, int, int>> seen;
  for (const CsvRow& row : csv->rows()) {
    bool ok = true;
    TotalLine t;
    t.line = row.line;
    const SeasonFacts& facts = data.facts;
    std::optional<int> year = csv->Integer(row, "season", facts.PreviousYear(), facts.year);
    std::optional<int> week = RowWeekNumber(facts, *csv, row);
    std::string problem;
    std::optional<int> visitor = names.Resolve(csv->Text(row, "away_team"), problem);
    if (!visitor) csv->Error(row, "away_team", problem);
    std::optional<int> home = names.Resolve(csv->Text(row, "home_team"), problem);
    if (!home) csv->Error(row, "home_team", problem);
    std::optional<int> total = PointsField(*csv, row, "over_under", 1, kMaxTotal, false, ok);
    t.spreadOpen = PointsField(*csv, row, "spread_open", -(kNoLine - 1), kNoLine - 1, true, ok);
    t.overUnderOpen = PointsField(*csv, row, "over_under_open", 1, kMaxTotal, true, ok);
    t.provider = std::string(csv->Text(row, "provider"));
    if (!year || !week || !visitor || !home || !total || !ok) continue;
    t.year = *year;
    t.week = facts.WeekOfLabel(*week);
    t.visitor = *visitor;
    t.home = *home;
    t.overUnder = *total;
    if (!FindScheduledGame(data.games(*SeasonOfYear(facts, t.year)), t.week, t.visitor, t.home)) {
      csv->Error(row, "home_team",
                 "no such game in week " + std::to_string(*week) + " of " + std::to_string(t.year));
    } else if (!seen.insert(t.Key()).second) {
      csv->Error(row, "home_team", "a second total for the same game");
    } else {
      totals.push_back(t);
    }
  }
  if (diagnostics.ErrorCount() > errors && faulty == FaultyTotals::RefuseAll) return std::nullopt;
  return totals;
}

std::string TotalsText(std::vector<TotalLine> totals, const SeasonData& data) {
  std::sort(totals.begin(), totals.end(),
            [](const TotalLine& a, const TotalLine& b) { return a.Key() < b.Key(); });
  const TeamNames names(data);
  auto optional = [](const std::optional<int>& v) { return v ? PointsText(*v) : std::string(); };
  std::string text = CsvLine({"season", "week", "away_team", "home_team", "over_under",
                              "spread_open", "over_under_open", "provider"});
  for (const TotalLine& t : totals) {
    text += CsvLine({std::to_string(t.year), std::to_string(data.facts.WeekLabel(t.week)),
                     names.Reference(t.visitor), names.Reference(t.home), PointsText(t.overUnder),
                     optional(t.spreadOpen), optional(t.overUnderOpen), t.provider});
  }
  return text;
}

}  // namespace gs
