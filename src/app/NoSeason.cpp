/*
 * Decides whether the start folder lacks a season altogether and writes the text that main then
 * prints instead of starting the App. The path from SampleSourcesFor goes into the build command
 * shown by NoSeasonText.
 */
#include "app/NoSeason.h"

namespace gs {

namespace fs = std::filesystem;

bool HoldsNoSeason(const fs::path& folder) {
  for (const char* name : kStartupFiles) {
    std::error_code error;
    // A folder that cannot be examined counts as holding a season, so the normal start-up goes on
    // and reports its own error.
    if (fs::exists(folder / name, error) || error) return false;
  }
  return true;
}

fs::path SampleSourcesFor(const fs::path& programPath) {
  // The first parent is the program's folder, the second its prefix: /usr/bin/gridsage gives /usr.
  const fs::path installed = programPath.parent_path().parent_path() / GS_INSTALLED_SAMPLE;
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  return GS_SOURCE_SAMPLE;
}

std::string NoSeasonText(const fs::path& folder, const fs::path& sampleSources,
                         const fs::path& programs) {
  // The tilde is only printed; the user's shell expands it.
  const std::string season = "~/gridsage-season";
  std::string text;
  text += "Gridsage: no season here (" + folder.string() + ").\n\n";
  text += "Gridsage works on the season in the folder it is started in: the data files\n";
  text += "SCHED96C.DAT, STATS95C.DAT, TEAMS96C.DAT, GSG.TXT, GSG.IDX and GSG_OPN.DAT.\n";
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
