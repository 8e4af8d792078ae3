// The five settings the user can change, kept in CONFIG.DAT as five signed 16-bit
// little-endian records (10 bytes).
#pragma once

#include <cstdint>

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

// Reads the records that the file holds over the defaults; records missing from a short
// file keep their values.
void ReadSettings(const RecordFile& file, Settings& settings);
// Writes all five records.
bool WriteSettings(RecordFile& file, const Settings& settings);

}  // namespace gs
