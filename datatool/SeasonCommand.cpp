/*
 * Makes a season folder from public exports by way of a temporary folder of source texts, which
 * then goes through the ordinary build. Control runs in stages: read the exports, make the season,
 * write its sources, build, describe. Problems gather in one diagnostics object, and each stage
 * that fails prints them and ends the command before the target folder is touched. The summary is
 * printed only after the build has succeeded.
 */
#include "datatool/SeasonCommand.h"

#include <stdlib.h>

#include <fstream>
#include <ostream>

#include "datatool/Commands.h"
#include "datatool/PublicSources.h"

namespace gs::datatool {

namespace {

// A folder of its own under the system's temporary folder, removed with this object.
class SourcesFolder {
 public:
  // mkdtemp replaces the X's in place with a unique ending and creates the folder. If it fails,
  // path_ stays empty, which the caller has to test.
  SourcesFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "gridsage-season-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  // The error code overload keeps a failed removal from throwing out of the destructor.
  ~SourcesFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  SourcesFolder(const SourcesFolder&) = delete;
  SourcesFolder& operator=(const SourcesFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

bool WriteAll(const std::filesystem::path& folder, const std::vector<SourceText>& texts) {
  for (const SourceText& t : texts) {
    std::ofstream file(folder / t.name, std::ios::binary);
    file << t.text;
    // Flushing brings out errors of buffered writes; a file that could not be opened fails here
    // too.
    if (!file.flush()) return false;
  }
  return true;
}

std::string Plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The last week is derived from the count: 16 weeks starting at week 0 print as "0 to 15". A
// postseason game counts as known once its home team is not 0.
void Describe(const PublicSeason& s, std::ostream& out) {
  const int weeks = static_cast<int>(s.current.weeks.days.size());
  const int first = s.current.weeks.firstWeek;
  int entered = 0, known = 0;
  for (const SeasonGame& g : s.current.games) entered += g.homeFigures ? 1 : 0;
  for (const SeasonGame& g : s.postseason) known += g.home != 0 ? 1 : 0;
  out << s.Year() << ": " << Plural(s.trackedTeams, "tracked team", "tracked teams") << " in "
      << Plural(static_cast<int>(s.conferences.size()), "conference", "conferences") << ", "
      << Plural(s.OtherTeams(), "further opponent", "further opponents") << ", "
      << Plural(weeks, "week", "weeks") << " (" << first << " to " << first + weeks - 1 << "), "
      << Plural(static_cast<int>(s.postseason.size()), "postseason game", "postseason games")
      << " (" << known << " with their teams)\n";
  const SeasonLeftOut& left = s.current.leftOut;
  out << Plural(static_cast<int>(s.current.games.size()), "game", "games") << " stored, " << entered
      << " with results; left out: " << left.unplayed << " not yet played, "
      << left.withoutStatistics << " without statistics, " << left.untracked
      << " of two untracked teams, " << left.postseason << " postseason with an untracked team\n";
  if (s.previous) {
    out << "previous season " << s.previous->year << ": "
        << Plural(static_cast<int>(s.previous->games.size()), "game", "games") << "\n";
  } else {
    out << "no previous season: Last Year's Stats stays off\n";
  }
}

}  // namespace

int SeasonCommand(const std::filesystem::path& folder, const SeasonExports& exports,
                  std::ostream& out, std::ostream& err) {
  Diagnostics d;
  auto finish = [&d, &err]() {
    d.Print(err);
    return d.HasErrors() ? 1 : 0;
  };
  // All the given exports are read before errors are looked at, so one run reports the problems of
  // every file.
  std::optional<PublicGames> games = ReadPublicGames(exports.games, d);
  std::optional<PublicTeamStats> stats, previousStats;
  std::optional<PublicLines> lines;
  std::optional<PublicGames> previousGames;
  if (exports.teamStats) stats = ReadPublicTeamStats(*exports.teamStats, d);
  if (exports.lines) lines = ReadPublicLines(*exports.lines, d);
  if (exports.previousGames) previousGames = ReadPublicGames(*exports.previousGames, d);
  if (exports.previousTeamStats) previousStats = ReadPublicTeamStats(*exports.previousTeamStats, d);
  if (exports.previousTeamStats && !exports.previousGames)
    d.Error(exports.previousTeamStats->string(), 0, 0,
            "the previous season's statistics need its games (--previous-games)");
  if (d.HasErrors() || !games) return finish();

  PublicSeasonOptions options;
  options.track = exports.track;
  options.providers.providers = exports.providers;
  // Exports that were not given are passed on as null pointers.
  std::optional<PublicSeason> season =
      MakePublicSeason(*games, stats ? &*stats : nullptr, lines ? &*lines : nullptr, options, d);
  if (season && previousGames)
    AddPreviousSeason(*season, *previousGames, previousStats ? &*previousStats : nullptr, options,
                      d);
  if (!season || d.HasErrors()) return finish();

  // Lives until the function returns, so the sources are still there when BuildCommand reads them.
  SourcesFolder sources;
  if (sources.path().empty() || !WriteAll(sources.path(), PublicSources(*season))) {
    d.Error(std::filesystem::temp_directory_path().string(), 0, 0,
            "the season's sources cannot be written there");
    return finish();
  }
  // Errors have already returned above, so this only prints the remaining messages and its result
  // is not needed.
  finish();
  // Beside the data files: the game ids for `update`, and the provider order it then takes.
  std::vector<std::pair<std::string, std::string>> sideFiles = {
      {kGameIdsFile, GameIdsText(*season)}};
  if (!exports.providers.empty()) {
    std::string order;
    // Providers A and B give "A,B"; without providers the file is not passed on at all.
    for (const std::string& p : exports.providers) order += (order.empty() ? "" : ",") + p;
    sideFiles.emplace_back(kProvidersFile, order + "\n");
  }
  const int status = BuildCommand(sources.path(), folder, err, exports.force, sideFiles);
  if (status == 0) Describe(*season, out);
  return status;
}

}  // namespace gs::datatool
