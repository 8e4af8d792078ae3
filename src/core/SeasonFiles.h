// The season's facts that every layer and the data tool share: the names of the files in
// the working directory and the weeks of a season.
#pragma once

namespace gs {

inline constexpr const char* kScheduleFileName = "SCHED96C.DAT";  // current season
inline constexpr const char* kStatsFileName = "STATS95C.DAT";     // previous season
inline constexpr const char* kTeamsFileName = "TEAMS96C.DAT";
inline constexpr const char* kPicksFileName = "PICKS96C.DAT";        // the program's side picks
inline constexpr const char* kBetsFileName = "BETS96C.DAT";          // the user's bets
inline constexpr const char* kSeasonFactsFileName = "GSG_SEAS.DAT";  // the year and geometry
inline constexpr const char* kOpeningScreenFileName = "GSG_OPN.DAT";
inline constexpr const char* kHelpTextFileName = "GSG.TXT";
inline constexpr const char* kHelpIndexFileName = "GSG.IDX";
inline constexpr const char* kConfigFileName = "CONFIG.DAT";
inline constexpr const char* kPrinterFileName = "PRINTER.TXT";
// The over/under lines of the season's games, which the game files have no room for.
inline constexpr const char* kTotalsFile = "TOTALS.CSV";

inline constexpr int kWeeks = 15;    // regular-season weeks 1..15
inline constexpr int BowlWeek = 16;  // the bowls; has no stored date

}  // namespace gs
