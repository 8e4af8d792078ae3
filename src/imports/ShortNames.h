// Team names as a season stores them: 14 characters at most. A longer public name (as the
// college-football data exports spell it) is stored shortened: by the table of short names
// (data/short_names.csv, built into the program: every FBS school of 2021 to 2026 with a
// unique short name), else by the rule that writes a closing " State" as " St". The public
// name then still names the team wherever a season's sources or imports are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

inline constexpr const char* kShortNamesSource = "short_names.csv";

struct ShortNameRow {
  std::string school;  // the public name (code page 437)
  std::string shortName;
};

// The table's rows in the order of the file.
const std::vector<ShortNameRow>& ShortNameTable();

// The name a public name (code page 437) is stored as: the table's short name (its names
// compared as FoldedName compares them), the name itself when it fits, or the rule's
// shortening; nullopt when none of them fits 14 characters.
std::optional<std::string> StoredTeamName(std::string_view cp437);

}  // namespace gs
