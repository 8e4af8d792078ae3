/*
 * Moves the settings between memory and their 16-bit records, and pulls strayed values back into
 * range. Reading and writing share one list of field pointers, so a field's place in that list
 * fixes its record number on disk. Reading checks no ranges; KeepSettingsInRange is a separate
 * step to run afterwards.
 */
#include "database/Settings.h"

#include <array>

#include "core/WholeFile.h"

namespace gs {

namespace {
std::array<int*, 5> Fields(Settings& s) {
  return {&s.SchemeNumber, &s.Vigorish, &s.AutoVig, &s.PreviousGamesUsed, &s.DeleteImportFile};
}
}  // namespace

void ReadSettings(const RecordFile& file, Settings& settings) {
  auto fields = Fields(settings);
  for (std::size_t r = 0; r < fields.size(); ++r) {
    unsigned char bytes[2];
    if (file.ReadRecord(static_cast<std::int64_t>(r + 1), bytes, 2)) *fields[r] = GetInt16(bytes);
  }
}

void KeepSettingsInRange(Settings& s) {
  const Settings defaults;
  if (!kVigorishRange.Holds(s.Vigorish)) s.Vigorish = defaults.Vigorish;
  if (!kPreviousGamesUsedRange.Holds(s.PreviousGamesUsed))
    s.PreviousGamesUsed = defaults.PreviousGamesUsed;
  if (s.AutoVig != 0) s.AutoVig = -1;
  if (s.DeleteImportFile != 0) s.DeleteImportFile = -1;
}

namespace {

std::array<unsigned char, kSettingsBytes> Encode(const Settings& settings) {
  // Fields hands out mutable pointers, so they are taken from a copy of the const settings.
  Settings copy = settings;
  std::array<unsigned char, kSettingsBytes> bytes{};
  auto fields = Fields(copy);
  // Index 3, PreviousGamesUsed, goes to bytes 6 and 7, which ReadSettings reads back as record 4.
  for (std::size_t r = 0; r < fields.size(); ++r) PutInt16(bytes.data() + 2 * r, *fields[r]);
  return bytes;
}

}  // namespace

bool SaveSettingsFile(const std::filesystem::path& path, const Settings& settings) {
  const auto bytes = Encode(settings);
  return ReplaceWholeFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace gs
