// The team directory: names of the tracked teams and the further opponents, and the
// conference of each tracked team, all read from the season's TEAMSyyC.DAT.
//
// TEAMSyyC.DAT, for T tracked teams and O further opponents (N = ceil(2T / 14)):
//   2-byte records 1..T:                    conference code of team t
//   bytes 2T .. 14N - 1                     not read
//   14-byte records N + 1 .. N + T:         name of tracked team t (record N + t)
//   14-byte records N + T + 1 .. N + T + O: name of team id T + k (record N + T + k)
// For 1996 (T = 80, O = 60, N = 12) that is 2128 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SeasonFacts.h"

namespace gs {

// Team ids: 1..T tracked teams with their own game lists, T + 1 .. T + O further opponents
// known by name only, 0 no team.
inline constexpr int kTeamNameLength = 14;

namespace teams_file {
inline constexpr std::size_t kCodeLength = 2;
inline constexpr std::size_t kNameLength = kTeamNameLength;
}  // namespace teams_file

struct TeamsLayout {
  int firstNameRecord = 0;       // 14-byte record of tracked team 1
  int firstOtherNameRecord = 0;  // 14-byte record of team id T + 1
  std::int64_t size = 0;
};

TeamsLayout TeamsLayoutOf(const SeasonFacts& facts);

// Both tables are 1-based (index 0 unused) and as long as the season's teams; every entry
// is the 14 characters exactly as stored, trailing blanks kept. A default directory has the
// 1996 season's size, all names blank.
struct TeamDirectory {
  std::vector<std::string> TeamName =
      std::vector<std::string>(81, std::string(kTeamNameLength, ' '));
  std::vector<std::string> OtherTeamName =
      std::vector<std::string>(61, std::string(kTeamNameLength, ' '));

  int TrackedTeams() const { return static_cast<int>(TeamName.size()) - 1; }
  int OtherTeams() const { return static_cast<int>(OtherTeamName.size()) - 1; }
};

// Reads the names from the season's TEAMSyyC.DAT. Never fails: a missing file or records
// past its end give names of 14 blanks.
TeamDirectory LoadTeamDirectory(const std::filesystem::path& teamsFile,
                                const SeasonFacts& facts = Season1996());

// The 14-character name of a team id: TeamName for 1..T, OtherTeamName(id - T) for the
// further opponents, 14 blanks for 0 and for ids out of range.
std::string TeamNameOf(const TeamDirectory& directory, int id);

// Conference code of tracked team t at index t (1..T, index 0 unused), as stored.
using ConferenceCodes = std::array<std::int16_t, kMaxTrackedTeams + 1>;

// Opens TEAMSyyC.DAT, reads the T conference codes and closes it; codes past the end of a
// short file (or of a missing one) read as 0, a code that belongs to no conference.
ConferenceCodes ReadConferenceCodes(const std::filesystem::path& teamsFile,
                                    const SeasonFacts& facts = Season1996());

}  // namespace gs
