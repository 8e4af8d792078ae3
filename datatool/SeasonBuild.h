// Building the data files from the season model: the rules across rows that the sources
// must keep, and the byte images of the season's SCHEDyyC.DAT, STATSppC.DAT, TEAMSyyC.DAT,
// GSG.TXT, GSG.IDX, GSG_OPN.DAT and (for a season of its own geometry) GSG_SEAS.DAT.
#pragma once

#include <array>
#include <vector>

#include "core/Diagnostics.h"
#include "datatool/FileIo.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

// The games stored in each tracked team's list (1..T), in week order: every row of a game
// the team plays, except the other team's own copy of a game with two copies.
using TeamGameLists = std::vector<std::vector<const GameRow*>>;
TeamGameLists GameListsOf(const SeasonFacts& facts, const SeasonGames& games);

// The rules that span rows: at most one game a week per team, both copies of a game
// between tracked teams present with the same spread, the slots within the layout, bowls
// of two distinct tracked teams each in one bowl only, week dates rising. Conference sizes
// other than those of the turnover report are warnings.
void ValidateSeason(const SeasonData& data, Diagnostics& diagnostics);

// Warns about each conference whose number of members (codes of teams 1..T at index t) is
// not what its fixed turnover window shows; a season of its own geometry sizes the
// windows from the members and has none.
void WarnConferenceSizes(const SeasonFacts& facts, const std::vector<int>& codes,
                         const std::string& file, Diagnostics& diagnostics);

struct DataImages {
  SeasonFacts facts;
  Bytes schedule;     // SCHEDyyC.DAT
  Bytes stats;        // STATSppC.DAT
  Bytes teams;        // TEAMSyyC.DAT
  Bytes helpText;     // GSG.TXT
  Bytes helpIndex;    // GSG.IDX
  Bytes opening;      // GSG_OPN.DAT
  Bytes seasonFacts;  // GSG_SEAS.DAT; empty for a 1996 season without one
};

// The images of a validated season.
DataImages BuildImages(const SeasonData& data);

// The images with their file names, for writing: the season file only when there is one.
std::vector<std::pair<std::string, const Bytes*>> NamedImages(const DataImages& images);

}  // namespace gs::datatool
