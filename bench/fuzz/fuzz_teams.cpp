// Fuzzes every reader of TEAMS96C.DAT: the input replaces the file in a well-formed season.
#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "core/SeasonFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gs::fuzz::RunSeasonFileInput(gs::fuzz::FuzzFileNames().teams, gs::fuzz::InputText(data, size),
                               gs::fuzz::ReadTeamsFile);
  return 0;
}
