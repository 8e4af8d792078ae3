#include "datatool/DataFilesRead.h"

#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"
#include "database/TextRecord.h"
#include "datatool/Fields.h"
#include "datatool/FileIo.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "imports/SeasonRead.h"
#include "imports/TeamMatcher.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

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
  ReadTeamsAndGames(directory, data);
  const ConferenceCodes codes = ReadConferenceCodes(directory / kTeamsFileName);
  for (int t = 1; t <= kTrackedTeams; ++t) data.conference[t] = codes[t];

  GameDatabase db(directory);
  db.Open(Season::CurrentSeason);
  for (int t = 1; t <= kTrackedTeams; ++t) data.homeAdvantage[t] = db.ReadHomeAdvantage(t);
  for (int b = 1; b <= kBowls; ++b) {
    data.bowls[b].name = db.ReadBowlName(b);
    data.bowls[b].game = db.ReadBowlGame(b);
  }
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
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
