/*
 * Settles staged files before reading, since a read ahead of the recovery could mix files of two
 * different sets.
 */
#include "datatool/ImportSeason.h"

#include "datatool/DataFilesRead.h"
#include "datatool/FileIo.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

std::optional<SeasonData> ReadSeasonFolder(const std::filesystem::path& directory,
                                           Diagnostics& diagnostics) {
  RecoverStagedFiles(directory);
  return ReadDataFiles(directory, diagnostics);
}

}  // namespace gs::datatool
