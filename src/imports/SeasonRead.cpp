/*
 * Reads a season folder into the model an import works on. ReadImportSeason settles interrupted
 * writes, finds the season and checks its files; ReadTeamsAndGames then fills the names and calls
 * ReadSeasonGames for each season, which folds the two stored copies of a game into one row where
 * they agree. The alias table is read last, and the filled data is moved into the ImportSeason
 * that is returned.
 */
#include "imports/SeasonRead.h"

#include <array>

#include "core/SeasonFind.h"
#include "core/StagedFiles.h"
#include "database/GameDatabase.h"
#include "database/TeamDirectory.h"

namespace gs {

namespace {

struct Copy {
  GameRecord game;
  bool neutral = false;
  // Set once the copy has gone into a row, so that the pass over the opponent's list does not give
  // the game again.
  bool used = false;
};

// Points and the other results are left out on purpose: copies that differ only there must still
// pair up. Copies with different spreads do not pair, and each gives a row of its own.
bool SameGame(const GameRecord& a, const GameRecord& b) {
  return a.week == b.week && a.visitor == b.visitor && a.home == b.home && a.spread == b.spread;
}

}  // namespace

std::vector<GameRow> ReadSeasonGames(const std::filesystem::path& directory,
                                     const SeasonFacts& facts, Season season) {
  GameDatabase db(directory, facts);
  db.Open(season);
  const auto lastTeam = static_cast<std::size_t>(facts.trackedTeams);
  std::vector<std::vector<Copy>> lists(lastTeam + 1);
  for (std::size_t t = 1; t <= lastTeam; ++t) {
    const SlotRange range = db.ReadTeamSlots(season, static_cast<int>(t));
    for (int k = 0; k < range.count; ++k) {
      const int slot = range.first + k;
      const bool neutral = season == Season::CurrentSeason && db.ReadNeutralSite(slot);
      lists[t].push_back({db.ReadGame(season, slot), neutral});
    }
  }
  std::vector<GameRow> rows;
  for (std::size_t index = 1; index <= lastTeam; ++index) {
    const int t = static_cast<int>(index);
    for (Copy& copy : lists[index]) {
      if (copy.used) continue;
      copy.used = true;
      const GameRecord& game = copy.game;
      const bool plays = game.visitor == t || game.home == t;
      const int u = OpponentOf(game, t);
      // Such a game has no second copy to look for. It stands for every copy (0) when t plays in
      // it; a record in t's list that does not name t is tied to t alone.
      if (!plays || !facts.IsTracked(u) || u == t) {
        rows.push_back({game, plays ? 0 : t, copy.neutral});
        continue;
      }
      Copy* partner = nullptr;
      // The first unused match is taken, so two equal records in one list pair with two different
      // partners.
      for (Copy& other : lists[static_cast<std::size_t>(u)]) {
        if (!other.used && SameGame(other.game, game)) {
          partner = &other;
          break;
        }
      }
      if (!partner) {
        rows.push_back({game, t, copy.neutral});
      } else if (partner->game == game && partner->neutral == copy.neutral) {
        partner->used = true;
        rows.push_back({game, 0, copy.neutral});
      } else {
        partner->used = true;
        rows.push_back({game, t, copy.neutral});
        rows.push_back({partner->game, u, partner->neutral});
      }
    }
  }
  return rows;
}

void ReadTeamsAndGames(const std::filesystem::path& directory, const SeasonFacts& facts,
                       SeasonData& data) {
  data.SizeTables(facts);
  const TeamDirectory teams = LoadTeamDirectory(directory / FileNamesOf(facts).teams, facts);
  for (std::size_t t = 1; t < data.teamName.size(); ++t)
    data.teamName[t] = TrimBlanks(teams.TeamName[t]);
  for (std::size_t k = 1; k < data.otherName.size(); ++k)
    data.otherName[k] = TrimBlanks(teams.OtherTeamName[k]);
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason})
    data.games(season).games = ReadSeasonGames(directory, facts, season);
}

std::unique_ptr<ImportSeason> ReadImportSeason(
    const std::filesystem::path& directory, Diagnostics& diagnostics,
    const std::optional<std::filesystem::path>& aliases) {
  // This must come before the season is looked for, since it can change the files that are read
  // below.
  RecoverStagedFiles(directory);
  const SeasonFound found = FindSeason(directory);
  if (found.outcome == SeasonFound::Outcome::TwoSeasons ||
      found.outcome == SeasonFound::Outcome::BadFacts) {
    diagnostics.Error(directory.string(), 0, 0, found.message);
    return nullptr;
  }
  const SeasonFileNames names = FileNamesOf(found.facts);
  bool complete = true;
  for (const std::string& name : {names.schedule, names.stats, names.teams}) {
    if (!std::filesystem::is_regular_file(directory / name)) {
      diagnostics.Error(name, 0, 0, "not found in " + directory.string());
      complete = false;
    }
  }
  if (!complete) return nullptr;
  SeasonData data;
  ReadTeamsAndGames(directory, found.facts, data);
  // The caller's diagnostics may already hold errors, so only a rise in the count means that the
  // alias table is bad.
  const int errors = diagnostics.ErrorCount();
  ReadAliases(directory / kAliasesFile, data, diagnostics);
  if (diagnostics.ErrorCount() > errors) return nullptr;
  return MatchedSeason(std::move(data), directory, aliases, diagnostics);
}

}  // namespace gs
