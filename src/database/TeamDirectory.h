// The team directory: names of the 80 tracked teams and the 60 further opponents, and the
// conference of each tracked team, all read from TEAMS96C.DAT.
//
// TEAMS96C.DAT is 2128 bytes, read with two record lengths:
//   bytes    0..159   2-byte records 1..80:    conference code of team t (1..9)
//   bytes  160..167   not read
//   bytes  168..1287  14-byte records 13..92:  name of tracked team t (record 12 + t)
//   bytes 1288..2127  14-byte records 93..152: name of team id 80 + k (record 92 + k)
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace gs {

// Team ids: 1..80 tracked teams with their own game lists, 81..140 further opponents known
// by name only, 0 no team.
inline constexpr int kTrackedTeams = 80;
inline constexpr int kOtherTeams = 60;
inline constexpr int kLastTeamId = kTrackedTeams + kOtherTeams;
inline constexpr int kTeamNameLength = 14;

inline constexpr bool IsTrackedTeam(int id) { return id >= 1 && id <= kTrackedTeams; }
inline constexpr bool IsOtherTeam(int id) { return id > kTrackedTeams && id <= kLastTeamId; }
inline constexpr bool IsKnownTeam(int id) { return id >= 1 && id <= kLastTeamId; }

namespace teams_file {
inline constexpr std::int64_t kSize = 2128;
inline constexpr std::size_t kCodeLength = 2;
inline constexpr std::size_t kNameLength = kTeamNameLength;
inline constexpr int kFirstNameRecord = 13;       // 14-byte record of tracked team 1
inline constexpr int kFirstOtherNameRecord = 93;  // 14-byte record of team id 81
}  // namespace teams_file

// Both tables are 1-based (index 0 unused); every entry is the 14 characters exactly as
// stored, trailing blanks kept.
struct TeamDirectory {
  std::array<std::string, kTrackedTeams + 1> TeamName;
  std::array<std::string, kOtherTeams + 1> OtherTeamName;
};

// Reads the names from TEAMS96C.DAT. Never fails: a missing file or records past its end
// give names of 14 blanks.
TeamDirectory LoadTeamDirectory(const std::filesystem::path& teamsFile);

// The 14-character name of a team id: TeamName for 1..80, OtherTeamName(id - 80) for
// 81..140, 14 blanks for 0 and for ids out of range.
std::string TeamNameOf(const TeamDirectory& directory, int id);

// Conference code of tracked team t at index t (1..80, index 0 unused), as stored.
using ConferenceCodes = std::array<std::int16_t, kTrackedTeams + 1>;

// Opens TEAMS96C.DAT, reads the 80 conference codes and closes it; codes past the end of a
// short file (or of a missing one) read as 0, a code that belongs to no conference.
ConferenceCodes ReadConferenceCodes(const std::filesystem::path& teamsFile);

}  // namespace gs
