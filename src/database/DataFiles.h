// Names of the data files the program keeps in its working directory.
#pragma once

namespace gs {

inline constexpr const char* kScheduleFileName = "SCHED96C.DAT";  // current season
inline constexpr const char* kStatsFileName = "STATS95C.DAT";     // previous season
inline constexpr const char* kTeamsFileName = "TEAMS96C.DAT";
inline constexpr const char* kPicksFileName = "PICKS96C.DAT";  // the program's side picks
inline constexpr const char* kBetsFileName = "BETS96C.DAT";    // the user's bets
inline constexpr const char* kOpeningScreenFileName = "GSG_OPN.DAT";
inline constexpr const char* kHelpTextFileName = "GSG.TXT";
inline constexpr const char* kHelpIndexFileName = "GSG.IDX";

}  // namespace gs
