/*
 * Builds a lookup from public game id to stored game, checking each row's teams and week against
 * the current schedule. Rows that cannot be matched are passed over and the rest are still read.
 */
#include "imports/GameIds.h"

#include <set>

#include "imports/PublicExports.h"

namespace gs {

std::map<std::string, std::optional<StoredGameKey>> ReadGameIds(
    const std::filesystem::path& directory, const ImportSeason& season, Diagnostics& diagnostics) {
  std::map<std::string, std::optional<StoredGameKey>> ids;
  std::error_code error;
  // The file is optional, so its absence gives an empty map and no message.
  if (!std::filesystem::exists(directory / kGameIdsFile, error)) return ids;
  std::optional<CsvSource> csv =
      CsvSource::Load(directory / kGameIdsFile,
                      {{"id"}, {"week"}, {"bowl"}, {"away_team"}, {"home_team"}}, diagnostics);
  if (!csv) return ids;
  ExportFile file{csv->file(), {}};
  // The column numbers are copied so that file.Error can point at the field holding an ambiguous
  // name.
  for (const char* c : {"id", "week", "bowl", "away_team", "home_team"})
    file.columns[c] = csv->ColumnNumber(c);
  // The one team a name names: 0 for none, -1 (reported) for several.
  auto team = [&](const CsvRow& row, const char* column) {
    const std::string name(csv->Text(row, column));
    const std::set<int> found = season.matcher.Candidates(name);
    if (found.size() == 1) return *found.begin();
    if (found.size() > 1) {
      file.Error(diagnostics, row.line, column,
                 "\"" + name + "\" names more than one team: see ALIASES.CSV");
      return -1;
    }
    return 0;
  };
  for (const CsvRow& row : csv->rows()) {
    const std::string id(csv->Text(row, "id"));
    if (csv->Text(row, "week").empty()) {
      // The id is kept with no key, which lets a caller tell a postseason game from an unknown id.
      ids[id] = std::nullopt;  // a postseason game
      continue;
    }
    std::optional<int> week = csv->Integer(row, "week", 0, 99);
    const int away = team(row, "away_team");
    const int home = team(row, "home_team");
    // Both teams are looked up before this test, so two ambiguous names in one row are both
    // reported.
    if (!week || away <= 0 || home <= 0) continue;
    // The table gives the season's week numbers; the games are stored by week 1..W.
    const int stored = season.data.facts.WeekOfLabel(*week);
    if (FindScheduledGame(season.data.current, stored, away, home))
      ids[id] = StoredGameKey{stored, away, home};
  }
  return ids;
}

}  // namespace gs
