/*
 * Helpers that turn season data into lookup tables for references and totals, and write a single
 * output file.
 */
#include "datatool/SeasonTables.h"

#include "datatool/OutputFiles.h"
#include "imports/TeamNames.h"

namespace gs::datatool {

std::vector<std::string> TeamReferenceTable(const SeasonData& data) {
  std::vector<std::string> names(static_cast<std::size_t>(data.facts.LastTeamId()) + 1);
  const TeamNames teamNames(data);
  for (int id = 1; id <= data.facts.LastTeamId(); ++id)
    names[static_cast<std::size_t>(id)] = teamNames.Reference(id);
  return names;
}

// Index 0 yields the empty entry; an id outside the table becomes its number, such as "#-1".
std::string TeamReference(const std::vector<std::string>& names, int id) {
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)]
                                                        : "#" + std::to_string(id);
}

// Keys are week, visitor and home; a later row with the same key replaces the earlier total.
std::map<std::tuple<int, int, int>, int> OverUndersOf(const SeasonData& data, int year) {
  std::map<std::tuple<int, int, int>, int> totals;
  for (const TotalLine& t : data.totals) {
    if (t.year == year) totals[{t.week, t.visitor, t.home}] = t.overUnder;
  }
  return totals;
}

bool WriteOutputFile(const std::filesystem::path& path, const std::string& text,
                     Diagnostics& diagnostics) {
  // A bare file name has no parent folder; made absolute, it gets the current one.
  const std::filesystem::path whole = std::filesystem::absolute(path);
  return WriteOutputFiles(whole.parent_path(), {{whole.filename().string(), text}}, diagnostics);
}

}  // namespace gs::datatool
