/*
 * Tells a folder with none of the season's files from one that lacks only some, and composes the
 * text shown for the former. main asks HoldsNoSeason before it opens the terminal, then hands the
 * result of SampleSourcesFor to NoSeasonText; App::Startup walks the same StartupFiles list for
 * its missing-file message.
 */
#include "app/NoSeason.h"

#include "core/SeasonFiles.h"

namespace gs {

namespace fs = std::filesystem;

std::vector<std::string> StartupFiles(const SeasonFacts& facts) {
  const SeasonFileNames names = FileNamesOf(facts);
  return {names.schedule, names.stats, kHelpIndexFileName, kOpeningScreenFileName, names.teams};
}

bool HoldsNoSeason(const fs::path& folder, const SeasonFacts& facts) {
  for (const std::string& name : StartupFiles(facts)) {
    std::error_code error;
    // A file that cannot be checked counts as present, so the explanation appears only when each
    // file is known to be absent; a plain missing file sets no error.
    if (fs::exists(folder / name, error) || error) return false;
  }
  return true;
}

fs::path SampleSourcesFor(const fs::path& programPath) {
  // Going up two parents takes off the program's name and its folder: /usr/local/bin/gridsage
  // gives /usr/local.
  const fs::path installed = programPath.parent_path().parent_path() / GS_INSTALLED_SAMPLE;
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  return GS_SOURCE_SAMPLE;
}

std::string NoSeasonText(const fs::path& folder, const fs::path& sampleSources,
                         const fs::path& programs, const SeasonFacts& facts) {
  const SeasonFileNames names = FileNamesOf(facts);
  const std::string season = "~/gridsage-season";
  std::string text;
  text += "Gridsage: no season here (" + folder.string() + ").\n\n";
  text += "Gridsage works on the season in the folder it is started in: the data files\n";
  text += names.schedule + ", " + names.stats + ", " + names.teams + ", " + kHelpTextFileName +
          ", " + kHelpIndexFileName + " and " + kOpeningScreenFileName;
  // A folder that already has the facts file is not offered it as an alternative.
  text += facts.hasFactsFile ? ", which " + std::string(kSeasonFactsFileName) + " names.\n"
                             : ",\nor " + std::string(kSeasonFactsFileName) +
                                   " with the files of the year it names.\n";
  text += "The data tool builds them from readable sources. To build the sample season\n";
  text += "and start on it:\n\n";
  text += "    " + (programs / "gridsage-data").string() + " build \\\n";
  text += "        " + sampleSources.string() + " " + season + "\n";
  text += "    cd " + season + "\n";
  text += "    " + (programs / "gridsage").string() + "\n\n";
  text += "The sample's results and statistics are simulated. For a season of your own,\n";
  text += "copy those sources, change them and build from the copy; gridsage-data check\n";
  text += "tells what is wrong with a folder of data files (see gridsage-data(1)).\n";
  return text;
}

}  // namespace gs
