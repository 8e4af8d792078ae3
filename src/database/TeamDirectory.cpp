/*
 * Loads team names and conference codes from the teams file and looks names up by id. Both loaders
 * open the file themselves and return a table of defaults when that fails, so a caller gets a
 * complete table either way.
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

TeamDirectory LoadTeamDirectory(const std::filesystem::path& teamsFile) {
  TeamDirectory directory;
  // Filled before the file is opened, so the early return below still gives 14 blanks everywhere,
  // index 0 included.
  directory.TeamName.fill(std::string(kTeamNameLength, ' '));
  directory.OtherTeamName.fill(std::string(kTeamNameLength, ' '));
  RecordFile file;
  if (!file.Open(teamsFile, RecordFile::Mode::ReadOnly)) return directory;
  for (int t = 1; t <= kTrackedTeams; ++t) {
    directory.TeamName[t] =
        ReadTextRecord(file, teams_file::kFirstNameRecord + t - 1, teams_file::kNameLength);
  }
  for (int k = 1; k <= kOtherTeams; ++k) {
    directory.OtherTeamName[k] =
        ReadTextRecord(file, teams_file::kFirstOtherNameRecord + k - 1, teams_file::kNameLength);
  }
  return directory;
}

std::string TeamNameOf(const TeamDirectory& directory, int id) {
  // A directory that was not loaded holds empty strings, so the length is enforced again here.
  if (IsTrackedTeam(id)) return PadTeamName(directory.TeamName[id]);
  // Id 95 reads OtherTeamName[15].
  if (IsOtherTeam(id)) return PadTeamName(directory.OtherTeamName[id - kTrackedTeams]);
  return std::string(kTeamNameLength, ' ');
}

ConferenceCodes ReadConferenceCodes(const std::filesystem::path& teamsFile) {
  ConferenceCodes codes{};
  RecordFile file;
  if (!file.Open(teamsFile, RecordFile::Mode::ReadOnly)) return codes;
  for (int t = 1; t <= kTrackedTeams; ++t) {
    unsigned char word[teams_file::kCodeLength];
    file.ReadRecord(t, word, sizeof word);
    codes[t] = GetInt16(word);
  }
  return codes;
}

}  // namespace gs
