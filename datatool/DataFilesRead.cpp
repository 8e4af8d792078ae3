#include "datatool/DataFilesRead.h"

#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"
#include "database/TextRecord.h"
#include "datatool/Fields.h"
#include "datatool/FileIo.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "datatool/TeamMatcher.h"
#include "datatool/TotalsFile.h"

namespace gs::datatool {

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

std::optional<SeasonData> ReadDataFiles(const std::filesystem::path& directory,
                                        Diagnostics& diagnostics, FaultyTotals faultyTotals) {
  const char* required[] = {kScheduleFileName, kStatsFileName,     kTeamsFileName,
                            kHelpTextFileName, kHelpIndexFileName, kOpeningScreenFileName};
  bool complete = true;
  for (const char* name : required) {
    if (!std::filesystem::is_regular_file(directory / name)) {
      diagnostics.Error(name, 0, 0, "not found in " + directory.string());
      complete = false;
    }
  }
  if (!complete) return std::nullopt;

  SeasonData data;
  const TeamDirectory teams = LoadTeamDirectory(directory / kTeamsFileName);
  const ConferenceCodes codes = ReadConferenceCodes(directory / kTeamsFileName);
  for (int t = 1; t <= kTrackedTeams; ++t) {
    data.teamName[t] = TrimBlanks(teams.TeamName[t]);
    data.conference[t] = codes[t];
  }
  for (int k = 1; k <= kOtherTeams; ++k) data.otherName[k] = TrimBlanks(teams.OtherTeamName[k]);

  GameDatabase db(directory);
  db.Open(Season::CurrentSeason);
  for (int t = 1; t <= kTrackedTeams; ++t) data.homeAdvantage[t] = db.ReadHomeAdvantage(t);
  for (int b = 1; b <= kBowls; ++b) {
    data.bowls[b].name = db.ReadBowlName(b);
    data.bowls[b].game = db.ReadBowlGame(b);
  }
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    data.games(season).games = ReadSeasonGames(directory, season);
    RecordFile file;
    file.Open(directory / LayoutOf(season).fileName, RecordFile::Mode::ReadOnly);
    for (int w = 1; w <= kWeeks; ++w) {
      data.games(season).weekDates[w] =
          ReadTextRecord(file, w + LayoutOf(season).weekDateRecordBase, kWeekDateLength);
    }
  }

  const std::string helpText = ReadWholeFile(directory / kHelpTextFileName).value_or("");
  const std::string helpIndex =
      ReadFileStart(directory / kHelpIndexFileName, kHelpIndexMaxBytes).value_or("");
  data.help = ReadHelpFiles(helpText, helpIndex);
  data.opening = ReadOpeningImage(
      ReadFileStart(directory / kOpeningScreenFileName, kOpeningImageLength).value_or(""));
  std::optional<std::vector<TotalLine>> totals =
      ReadTotals(directory / kTotalsFile, data, diagnostics, faultyTotals);
  if (!totals) return std::nullopt;
  data.totals = std::move(*totals);
  ReadAliases(directory / kAliasesFile, data, diagnostics);
  return data;
}

}  // namespace gs::datatool
