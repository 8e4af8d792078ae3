// Building the data files from the season model: the rules across rows that the sources
// must keep, and the byte images of SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT, GSG.TXT,
// GSG.IDX and GSG_OPN.DAT.
#pragma once

#include <array>
#include <vector>

#include "core/Diagnostics.h"
#include "datatool/FileIo.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

// The games stored in each tracked team's list (1..80), in week order: every row of a game
// the team plays, except the other team's own copy of a game with two copies.
using TeamGameLists = std::array<std::vector<const GameRow*>, kTrackedTeams + 1>;
TeamGameLists GameListsOf(const SeasonGames& games);

// The rules that span rows: at most one game a week per team, both copies of a game
// between tracked teams present with the same spread, the slots within the layout, bowls
// of two distinct tracked teams each in one bowl only, week dates rising. Conference sizes
// other than those of the turnover report are warnings.
void ValidateSeason(const SeasonData& data, Diagnostics& diagnostics);

// Warns about each conference whose number of members (codes of teams 1..80) is not what
// the turnover standings show.
void WarnConferenceSizes(const std::array<int, kTrackedTeams + 1>& codes, const std::string& file,
                         Diagnostics& diagnostics);

struct DataImages {
  Bytes schedule;   // SCHED96C.DAT
  Bytes stats;      // STATS95C.DAT
  Bytes teams;      // TEAMS96C.DAT
  Bytes helpText;   // GSG.TXT
  Bytes helpIndex;  // GSG.IDX
  Bytes opening;    // GSG_OPN.DAT
};

// The images of a validated season.
DataImages BuildImages(const SeasonData& data);

// The images in file-name order, for writing.
std::vector<std::pair<const char*, const Bytes*>> NamedImages(const DataImages& images);

}  // namespace gs::datatool
