// The five settings the user can change, kept in CONFIG.DAT as five signed 16-bit
// little-endian records (10 bytes).
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/RecordFile.h"

namespace gs {

struct Settings {
  int SchemeNumber = 3;
  int Vigorish = 100;  // tenths of a percent
  int AutoVig = 0;     // -1 automatic, 0 asked per game
  int PreviousGamesUsed = 11;
  int DeleteImportFile = 0;
  bool operator==(const Settings&) const = default;
};

inline constexpr std::size_t kSettingsBytes = 10;

// The values a setting may take, for the start-up check and the commands alike.
struct SettingRange {
  int low;
  int high;
  bool Holds(int value) const { return value >= low && value <= high; }
};
inline constexpr SettingRange kVigorishRange{0, 1000};  // tenths of a percent
inline constexpr SettingRange kPreviousGamesUsedRange{4, 11};

// A setting outside what the settings commands can produce would reach the analysis and
// the pick lists as nonsense: such a number falls back to its default, and a flag that is
// not 0 counts as on (-1). The colour scheme number is left to the colour code, which
// ignores one outside 1..7.
void KeepSettingsInRange(Settings& settings);

// Reads the records that the file holds over the defaults; records missing from a short
// file keep their values.
void ReadSettings(const RecordFile& file, Settings& settings);
// Replaces the settings file whole with the five records; false, with the file as it was,
// when it cannot be written (read-only, a full disk).
bool SaveSettingsFile(const std::filesystem::path& path, const Settings& settings);

}  // namespace gs
