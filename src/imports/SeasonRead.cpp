#include "imports/SeasonRead.h"

#include <array>

#include "core/SeasonFiles.h"
#include "core/StagedFiles.h"
#include "database/GameDatabase.h"
#include "database/TeamDirectory.h"

namespace gs {

namespace {

struct Copy {
  GameRecord game;
  bool used = false;
};

bool SameGame(const GameRecord& a, const GameRecord& b) {
  return a.week == b.week && a.visitor == b.visitor && a.home == b.home && a.spread == b.spread;
}

}  // namespace

std::vector<GameRow> ReadSeasonGames(const std::filesystem::path& directory, Season season) {
  GameDatabase db(directory);
  db.Open(season);
  std::array<std::vector<Copy>, kTrackedTeams + 1> lists;
  for (int t = 1; t <= kTrackedTeams; ++t) {
    const SlotRange range = db.ReadTeamSlots(season, t);
    for (int k = 0; k < range.count; ++k)
      lists[t].push_back({db.ReadGame(season, range.first + k)});
  }
  std::vector<GameRow> rows;
  for (int t = 1; t <= kTrackedTeams; ++t) {
    for (Copy& copy : lists[t]) {
      if (copy.used) continue;
      copy.used = true;
      const GameRecord& game = copy.game;
      const bool plays = game.visitor == t || game.home == t;
      const int u = OpponentOf(game, t);
      if (!plays || !IsTrackedTeam(u) || u == t) {
        rows.push_back({game, plays ? 0 : t});
        continue;
      }
      Copy* partner = nullptr;
      for (Copy& other : lists[u]) {
        if (!other.used && SameGame(other.game, game)) {
          partner = &other;
          break;
        }
      }
      if (!partner) {
        rows.push_back({game, t});
      } else if (partner->game == game) {
        partner->used = true;
        rows.push_back({game, 0});
      } else {
        partner->used = true;
        rows.push_back({game, t});
        rows.push_back({partner->game, u});
      }
    }
  }
  return rows;
}

void ReadTeamsAndGames(const std::filesystem::path& directory, SeasonData& data) {
  const TeamDirectory teams = LoadTeamDirectory(directory / kTeamsFileName);
  for (int t = 1; t <= kTrackedTeams; ++t) data.teamName[t] = TrimBlanks(teams.TeamName[t]);
  for (int k = 1; k <= kOtherTeams; ++k) data.otherName[k] = TrimBlanks(teams.OtherTeamName[k]);
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason})
    data.games(season).games = ReadSeasonGames(directory, season);
}

std::unique_ptr<ImportSeason> ReadImportSeason(
    const std::filesystem::path& directory, Diagnostics& diagnostics,
    const std::optional<std::filesystem::path>& aliases) {
  RecoverStagedFiles(directory);
  bool complete = true;
  for (const char* name : {kScheduleFileName, kStatsFileName, kTeamsFileName}) {
    if (!std::filesystem::is_regular_file(directory / name)) {
      diagnostics.Error(name, 0, 0, "not found in " + directory.string());
      complete = false;
    }
  }
  if (!complete) return nullptr;
  SeasonData data;
  ReadTeamsAndGames(directory, data);
  const int errors = diagnostics.ErrorCount();
  ReadAliases(directory / kAliasesFile, data, diagnostics);
  if (diagnostics.ErrorCount() > errors) return nullptr;
  return MatchedSeason(std::move(data), directory, aliases, diagnostics);
}

}  // namespace gs
