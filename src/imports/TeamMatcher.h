// Matching the team names of imported files to the season's team ids. A name matches a
// team when it is the team's stored name, the public name that is stored shortened as that
// name (ShortNames.h), or one of its aliases (aliases.csv: alias,school), compared without
// regard to capitals or repeated blanks. Nothing else is tried: a name
// that matches no team is unknown, one that matches two teams is ambiguous, and neither is
// ever guessed at.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/Csv.h"
#include "core/Diagnostics.h"
#include "imports/SeasonData.h"

namespace gs {

// The alias table's file name in a season folder and among the sources.
inline constexpr const char* kAliasesFile = "ALIASES.CSV";
inline constexpr const char* kAliasesSource = "aliases.csv";

class TeamMatcher {
 public:
  explicit TeamMatcher(const SeasonData& data);

  // Adds the aliases of an alias table, reporting each bad row. false when any was bad.
  bool LoadAliases(const std::filesystem::path& path, Diagnostics& diagnostics);
  void AddAlias(std::string_view alias, int id);

  // The ids a name matches: none (unknown), one, or several (ambiguous).
  std::set<int> Candidates(std::string_view utf8) const;
  // The one team a field names; an unknown or ambiguous name is reported on the field.
  std::optional<int> Resolve(const CsvSource& source, const CsvRow& row,
                             std::string_view column) const;

  // The name of a team as the sources write it (UTF-8).
  std::string NameOf(int id) const;

 private:
  const SeasonData* data_;
  std::map<std::string, std::set<int>> ids_;  // folded name -> the teams it names
};

// Reads an alias table into data.aliases when the file is there, after checking every row
// against the season's teams; a bad row is reported and the table left out.
void ReadAliases(const std::filesystem::path& path, SeasonData& data, Diagnostics& diagnostics);

// A name folded for matching: ASCII capitals in lower case, runs of blanks as one blank,
// no blanks at either end.
std::string FoldedName(std::string_view utf8);

}  // namespace gs
