// Text forms of the values the sources hold: spreads, week dates and team references.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "datatool/SeasonData.h"

namespace gs::datatool {

// The text without its trailing blanks, as the sources hold the blank-padded texts.
std::string TrimBlanks(std::string text);

// A spread in points for the home team with at most one decimal ("-7", "3.5"), or "NL" for
// no line (stored 1000). Written back the same way: 1000 as "NL", anything else as points.
std::optional<int> ParseSpread(std::string_view text);
std::string SpreadText(int tenths);

// True when six characters are the digits of a real date YYMMDD (the two-digit year read
// as 1950..2049).
bool IsStoredDate(std::string_view field);
// "1996-09-07" to the stored "960907"; nullopt unless it is a real date in 1950..2049.
std::optional<std::string> StoredDateOf(std::string_view iso);
// The stored field as an ISO date; a field that is no date is given as it is (in UTF-8).
std::string IsoDateOf(std::string_view field);

// Team references in the game tables: a team's name as stored (without trailing blanks),
// or "#id" for any id; an empty field is no team (0).
class TeamNames {
 public:
  explicit TeamNames(const SeasonData& data);
  // The id a reference names, or nullopt with the reason in problem.
  std::optional<int> Resolve(std::string_view utf8, std::string& problem) const;
  // How the sources write the id: its name when that names it alone, else "#id".
  std::string Reference(int id) const;

 private:
  const SeasonData* data_;
  std::map<std::string, int> ids_;  // CP437 name -> id, or -1 when two teams share it
};

}  // namespace gs::datatool
