// The names of the files in a season folder that keep their name whatever the season. The
// season's own files are named for its year by FileNamesOf (core/SeasonFacts.h).
#pragma once

namespace gs {

inline constexpr const char* kSeasonFactsFileName = "GSG_SEAS.DAT";  // the year and geometry
inline constexpr const char* kOpeningScreenFileName = "GSG_OPN.DAT";
inline constexpr const char* kHelpTextFileName = "GSG.TXT";
inline constexpr const char* kHelpIndexFileName = "GSG.IDX";
inline constexpr const char* kConfigFileName = "CONFIG.DAT";
inline constexpr const char* kPrinterFileName = "PRINTER.TXT";
// The over/under lines of the season's games, which the game files have no room for.
inline constexpr const char* kTotalsFile = "TOTALS.CSV";

}  // namespace gs
