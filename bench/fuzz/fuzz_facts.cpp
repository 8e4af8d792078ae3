// Fuzzes the reading of GSG_SEAS.DAT: the input replaces the season's facts in a
// well-formed season, and whatever season it then describes is read through the layout it
// gives, never past it.
#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "core/SeasonFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gs::fuzz::RunSeasonFileInput(gs::kSeasonFactsFileName, gs::fuzz::InputText(data, size),
                               gs::fuzz::ReadSeasonFactsFile, true);
  return 0;
}
