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

std::unique_ptr<ImportSeason> LoadImportSeason(const std::filesystem::path& directory,
                                               const std::optional<std::filesystem::path>& aliases,
                                               Diagnostics& diagnostics) {
  const int errors = diagnostics.ErrorCount();
  std::optional<SeasonData> data = ReadSeasonFolder(directory, diagnostics);
  // The reading has checked the folder's own alias table.
  if (!data || diagnostics.ErrorCount() > errors) return nullptr;
  return MatchedSeason(std::move(*data), directory, aliases, diagnostics);
}

}  // namespace gs::datatool
