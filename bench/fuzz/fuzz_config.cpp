// Fuzzes the readers of CONFIG.DAT: the settings read over the defaults and kept in range,
// and the program started on a season holding the input as its CONFIG.DAT; after the exit
// sequence the file holds the five settings, in range.
#include <filesystem>

#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "database/Settings.h"

namespace {

using namespace gs;

void RequireInRange(const Settings& s) {
  fuzz::Require(kVigorishRange.Holds(s.Vigorish), "Vigorish out of range");
  fuzz::Require(kPreviousGamesUsedRange.Holds(s.PreviousGamesUsed), "Previous Games out of range");
  fuzz::Require(s.AutoVig == 0 || s.AutoVig == -1, "AutoVig not a flag");
  fuzz::Require(s.DeleteImportFile == 0 || s.DeleteImportFile == -1, "Delete Import not a flag");
}

Settings ReadConfig(const std::filesystem::path& path) {
  RecordFile file;
  file.Open(path, RecordFile::Mode::ReadOnly);
  Settings settings;
  ReadSettings(file, settings);
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReplaceSeasonFile(kConfigFileName, fuzz::InputText(data, size));
  const std::filesystem::path path = fuzz::SeasonFolder() / kConfigFileName;
  Settings settings = ReadConfig(path);
  KeepSettingsInRange(settings);
  RequireInRange(settings);
  fuzz::RunProgram();
  fuzz::Require(std::filesystem::file_size(path) == kSettingsBytes, "CONFIG.DAT not 10 bytes");
  Settings written = ReadConfig(path);
  fuzz::Require(written == settings, "the exit sequence wrote other settings than it read");
  RequireInRange(written);
  fuzz::RequireSizesKept();
  return 0;
}
