// The lines of View Database: every stored game of one team, from its own side.
#pragma once

#include <string>

#include "database/GameRecord.h"
#include "database/SeasonLayout.h"
#include "database/TeamDirectory.h"

namespace gs {

inline const std::string kDatabaseViewHeading =
    "Date    Opponent      Spread    PF-PA     Offense       Defense";
inline const std::string kDatabaseViewRule =
    "----    --------      ------    -----     -------       -------";
inline constexpr std::size_t kDatabaseViewLineLength = 66;

// The title that sits in the window's top frame line: character 181, " Database For ", the
// team's 14-character name, a blank and character 198.
std::string DatabaseViewTitle(const std::string& teamName);

// One game of team: date (5), two blanks, opponent (14), spread (7), PF-PA (10), own
// rushing-passing-turnovers (14) and the opponent's (14), 66 characters. The team is taken
// as the visitor unless it is the record's home team; a road opponent's name is in
// capitals.
std::string DatabaseViewLine(const GameRecord& game, int team, const TeamDirectory& teams,
                             const WeekDateTable& dates, const SeasonFacts& facts);

// The date of a game's week from the season's dates; weeks outside the table read as 0.
std::int32_t DateOfWeek(const WeekDateTable& dates, int week);

}  // namespace gs
