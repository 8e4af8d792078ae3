// Checks a directory of data files against the rules of their layouts and reports every
// problem, one a line, with the file and the record:
//   the season files: long enough for their layout; TeamIndex rising from slot 1 and
//   within the slots; each team's games in rising weeks 1..15, at most one a week, each one
//   of its own games, between two different known team ids (1..140), with a spread of at
//   most 100 points either way; every game between two tracked teams stored in both lists
//   with the same week, teams and spread; week dates that are real dates, rising;
//   home-field advantages 0..9; bowls of two different tracked teams or of none, no team in
//   two bowls.
//   TEAMS96C.DAT: long enough, conference codes 1..9 (sizes other than the turnover
//   standings expect are warnings).
//   GSG.IDX and GSG.TXT: whole records, offsets inside the text, each topic ended by a "|"
//   line within 85 lines, shown lines at most 69 characters; repeated topics and topics
//   the program shows but the index lacks are warnings.
//   GSG_OPN.DAT: the header and 4000 bytes of cells.
//   TOTALS.CSV, when the rest is sound: every line a game of the season's schedule.
#pragma once

#include <filesystem>

#include "core/Diagnostics.h"

namespace gs::datatool {

void CheckDataFiles(const std::filesystem::path& directory, Diagnostics& diagnostics);

}  // namespace gs::datatool
