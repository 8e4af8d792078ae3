/*
 * Reads team names and conference codes from the teams file and looks names up by team id.
 * TeamsLayoutOf works out where the names start, and LoadTeamDirectory uses that to fill the two
 * tables that TeamNameOf later searches. The codes are read apart from the names, through a file
 * opened for that call alone.
 */
#include "database/TeamDirectory.h"

#include "database/TextRecord.h"

namespace gs {

namespace {

// Pads or cuts a text to the 14 characters of a stored team name.
std::string PadTeamName(std::string name) {
  name.resize(kTeamNameLength, ' ');
  return name;
}

}  // namespace

TeamsLayout TeamsLayoutOf(const SeasonFacts& facts) {
  const int codesEnd = 2 * facts.trackedTeams;
  // Rounds the code area up to whole 14-byte records: 80 teams take 160 bytes, and (160 + 13) / 14
  // = 12, so the first name is record 13.
  const int names = (codesEnd + kTeamNameLength - 1) / kTeamNameLength;
  return {names + 1, names + facts.trackedTeams + 1,
          std::int64_t{kTeamNameLength} * (names + facts.LastTeamId())};
}

TeamDirectory LoadTeamDirectory(const std::filesystem::path& teamsFile, const SeasonFacts& facts) {
  TeamDirectory directory;
  const std::string blank(kTeamNameLength, ' ');
  // Both tables get their full size before the file is opened, because TrackedTeams and OtherTeams
  // derive their counts from it even when the open fails.
  directory.TeamName.assign(static_cast<std::size_t>(facts.trackedTeams) + 1, blank);
  directory.OtherTeamName.assign(static_cast<std::size_t>(facts.otherTeams) + 1, blank);
  RecordFile file;
  if (!file.Open(teamsFile, RecordFile::Mode::ReadOnly)) return directory;
  const TeamsLayout layout = TeamsLayoutOf(facts);
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    directory.TeamName[static_cast<std::size_t>(t)] =
        ReadTextRecord(file, layout.firstNameRecord + t - 1, teams_file::kNameLength);
  }
  for (int k = 1; k <= facts.otherTeams; ++k) {
    directory.OtherTeamName[static_cast<std::size_t>(k)] =
        ReadTextRecord(file, layout.firstOtherNameRecord + k - 1, teams_file::kNameLength);
  }
  return directory;
}

std::string TeamNameOf(const TeamDirectory& directory, int id) {
  const int tracked = directory.TrackedTeams();
  if (id >= 1 && id <= tracked)
    return PadTeamName(directory.TeamName[static_cast<std::size_t>(id)]);
  // Further opponents continue the numbering: with 80 tracked teams, id 81 is entry 1 of
  // OtherTeamName.
  if (id > tracked && id <= tracked + directory.OtherTeams()) {
    return PadTeamName(directory.OtherTeamName[static_cast<std::size_t>(id - tracked)]);
  }
  return std::string(kTeamNameLength, ' ');
}

ConferenceCodes ReadConferenceCodes(const std::filesystem::path& teamsFile,
                                    const SeasonFacts& facts) {
  ConferenceCodes codes{};
  RecordFile file;
  if (!file.Open(teamsFile, RecordFile::Mode::ReadOnly)) return codes;
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    unsigned char word[teams_file::kCodeLength];
    file.ReadRecord(t, word, sizeof word);
    codes[static_cast<std::size_t>(t)] = GetInt16(word);
  }
  return codes;
}

}  // namespace gs
