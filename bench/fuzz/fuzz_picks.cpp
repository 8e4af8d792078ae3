// Fuzzes every reader of the picks file: see FuzzLedger.h.
#include "FuzzInput.h"
#include "FuzzLedger.h"
#include "FuzzSeason.h"
#include "core/SeasonFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gs::fuzz::RunLedgerInput(gs::fuzz::FuzzFileNames().picks, gs::fuzz::InputText(data, size));
  return 0;
}
