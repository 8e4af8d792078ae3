// The turnover standings of one conference: per member team the turnovers it gave away
// (GA) and took away (TA) in its entered games, the margin, the games and the averages.
#pragma once

#include <string>
#include <vector>

#include "database/GameDatabase.h"
#include "database/SeasonLayout.h"
#include "database/TeamDirectory.h"

namespace gs {

struct TurnoverTally {
  int given = 0;  // GA: the team's own turnovers
  int taken = 0;  // TA: its opponents' turnovers
  int games = 0;  // entered games

  friend bool operator==(const TurnoverTally&, const TurnoverTally&) = default;
};

std::ostream& operator<<(std::ostream& out, const TurnoverTally& tally);

inline constexpr const char* kTurnoverHeading =
    "Team            GA  TA   +/-  Gms   Avg GA   Avg TA";
inline constexpr const char* kTurnoverUnderline =
    "----            --  --   ---  ---   ------   ------";

// Sums team t's entered games of the current season, in slot order.
TurnoverTally TallyTurnovers(const GameDatabase& games, const TeamIndex& index, int team);

// The tracked teams whose conference code is code, in team-id order.
std::vector<int> ConferenceMembers(const SeasonFacts& facts, const ConferenceCodes& codes,
                                   int code);

// "Atlantic Coast Conference"; empty for a code the season does not have.
std::string TurnoverTitle(const SeasonFacts& facts, int code);

// sum / games per game to one decimal, rounded half to even, always with a point and a
// digit before it: " 1.2", " 0.5", " 2.0"; " 0.0" when the sum is 0.
std::string TurnoverAverageText(int sum, int games);

// One member's line: the 14-character name, GA, TA, the signed margin TA - GA, the games
// and both averages, 50 characters for figures of the usual size.
std::string TurnoverLine(const std::string& teamName, const TurnoverTally& tally);

// The member lines of a conference in team-id order.
std::vector<std::string> TurnoverLines(const GameDatabase& games, const TeamIndex& index,
                                       const TeamDirectory& teams, const ConferenceCodes& codes,
                                       int code);

}  // namespace gs
