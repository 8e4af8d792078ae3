#include "database/Settings.h"

#include <array>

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

bool WriteSettings(RecordFile& file, const Settings& settings) {
  Settings copy = settings;
  unsigned char bytes[kSettingsBytes];
  auto fields = Fields(copy);
  for (std::size_t r = 0; r < fields.size(); ++r) PutInt16(bytes + 2 * r, *fields[r]);
  return file.WriteAt(0, bytes, kSettingsBytes, true);
}

}  // namespace gs
