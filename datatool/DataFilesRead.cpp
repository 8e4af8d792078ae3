/*
 * Rebuilds the season model from a folder of data files. The season is settled first, because its
 * facts name the files and bound the weeks for the reads that follow. Teams and games come next,
 * then what the database and the text records hold, then the help and opening screen. The totals
 * and aliases are read last, against the teams and games already in data.
 */
#include "datatool/DataFilesRead.h"

#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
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
  const SeasonFound found = FindSeason(directory);
  if (found.outcome == SeasonFound::Outcome::TwoSeasons ||
      found.outcome == SeasonFound::Outcome::BadFacts) {
    diagnostics.Error(directory.string(), 0, 0, found.message);
    return std::nullopt;
  }
  const SeasonFacts& facts = found.facts;
  bool complete = true;
  // The whole list is gone through before giving up, so that one run names all the missing files.
  for (const std::string& name : BuiltSeasonFiles(facts)) {
    if (!std::filesystem::is_regular_file(directory / name)) {
      diagnostics.Error(name, 0, 0, "not found in " + directory.string());
      complete = false;
    }
  }
  if (!complete) return std::nullopt;

  SeasonData data;
  // The loops below take their bounds from the tables of data as they stand after this call. They
  // start at 1, leaving entry 0 unfilled.
  ReadTeamsAndGames(directory, facts, data);
  const ConferenceCodes codes = ReadConferenceCodes(directory / FileNamesOf(facts).teams, facts);
  for (std::size_t t = 1; t < data.conference.size(); ++t) data.conference[t] = codes[t];
  GameDatabase db(directory, facts);
  db.Open(Season::CurrentSeason);
  for (std::size_t t = 1; t < data.homeAdvantage.size(); ++t)
    data.homeAdvantage[t] = db.ReadHomeAdvantage(static_cast<int>(t));
  for (std::size_t b = 1; b < data.bowls.size(); ++b) {
    const int bowl = static_cast<int>(b);
    data.bowls[b].name = db.ReadBowlName(bowl);
    data.bowls[b].game = db.ReadBowlGame(bowl);
    data.bowls[b].neutral = db.ReadBowlNeutralSite(bowl);
  }
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    const SeasonLayout& layout = db.Layout(season);
    RecordFile file;
    file.Open(directory / layout.fileName, RecordFile::Mode::ReadOnly);
    // Week dates lie in the games file behind a base that the layout gives: with a base of 200,
    // week 3 would be record 203.
    for (int w = 1; w <= facts.weeks; ++w) {
      data.games(season).weekDates[static_cast<std::size_t>(w)] =
          ReadTextRecord(file, w + layout.weekDateRecordBase, kWeekDateLength);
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
  // Unlike the totals, the aliases cannot turn the result into nullopt, so a caller that cares
  // about them must look at diagnostics too.
  ReadAliases(directory / kAliasesFile, data, diagnostics);
  return data;
}

}  // namespace gs::datatool
