// Reading a directory of data files back into the season model (for the dump). Every
// file is read through the same layouts as the program reads it; damaged contents are
// taken as they are, within the layout, so that the dump shows them.
#pragma once

#include <filesystem>
#include <optional>

#include "core/Diagnostics.h"
#include "imports/SeasonData.h"
#include "imports/SeasonRead.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

// nullopt (with the missing files reported) unless all the season's data files are there, or
// when the folder holds files of two seasons or a damaged GSG_SEAS.DAT; a faulty
// TOTALS.CSV is reported and, unless its faulty rows are only left out, nullopt too.
std::optional<SeasonData> ReadDataFiles(const std::filesystem::path& directory,
                                        Diagnostics& diagnostics,
                                        FaultyTotals faultyTotals = FaultyTotals::RefuseAll);

}  // namespace gs::datatool
