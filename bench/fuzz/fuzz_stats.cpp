// Fuzzes every reader of STATS95C.DAT: the input replaces the file in a well-formed season.
#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "core/SeasonFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gs::fuzz::RunSeasonFileInput(gs::fuzz::FuzzFileNames().stats, gs::fuzz::InputText(data, size),
                               gs::fuzz::ReadGameFiles, true);
  return 0;
}
