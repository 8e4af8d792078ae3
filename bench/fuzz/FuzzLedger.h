// Shared by the fuzz targets of PICKS96C.DAT and BETS96C.DAT: the input replaces the file
// in a well-formed season; the records are read as every reader reads them, a pick is
// planned against them, and the week's games are graded into them. Grading rewrites in
// place, so the file keeps its length.
#pragma once

#include <string_view>

namespace gs::fuzz {

void RunLedgerInput(const std::string& name, std::string_view bytes);

}  // namespace gs::fuzz
