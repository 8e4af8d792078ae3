// The help topic numbers: each screen's topic in GSG.IDX, the one F1 shows there. The help
// source data/help.txt holds a topic for every number here, and the data tool's check
// warns of one that is missing.
#pragma once

#include <array>

namespace gs::topic {

inline constexpr int kNone = 0;  // a menu row with no help of its own (the separator)

inline constexpr int kUsingGridsage = 10;  // the menu bar and its titles
inline constexpr int kDataEntry = 20;
inline constexpr int kMissingData = 30;
inline constexpr int kChoosingATeam = 33;  // the team list
inline constexpr int kChoosingTheWeek = 37;
inline constexpr int kTeamSchedules = 40;
inline constexpr int kTurnovers = 50;
inline constexpr int kViewDatabase = 60;
inline constexpr int kDateOfGames = 80;
inline constexpr int kVigorish = 90;
inline constexpr int kHomeFieldAdvantage = 100;
inline constexpr int kPreviousGamesUsed = 105;
inline constexpr int kDeleteImportFile = 106;
inline constexpr int kLastYearsStats = 107;
inline constexpr int kScreenColors = 108;
inline constexpr int kCurrentSettings = 109;
inline constexpr int kCalculator = 110;
inline constexpr int kCalendar = 120;
inline constexpr int kDosAccess = 130;
inline constexpr int kImportData = 150;
inline constexpr int kGameForm = 160;
inline constexpr int kSpreadLineVigorish = 170;  // the analysis window's line entry
inline constexpr int kAnalysis = 190;
inline constexpr int kDataCorrect = 200;
inline constexpr int kPrinterNotReady = 210;
inline constexpr int kChoosingAGame = 220;  // the Picks list of a regular-season week
inline constexpr int kChoosingABowl = 223;  // the Picks list of the bowl week
inline constexpr int kEnteringBowlTeams = 225;
inline constexpr int kTeamEntryError = 227;
inline constexpr int kViewingReports = 230;
inline constexpr int kPrintingReports = 240;
inline constexpr int kBetsReport = 245;
inline constexpr int kPicksReport = 250;
inline constexpr int kYearToDateBets = 255;
inline constexpr int kQuit = 260;

// Every topic the program shows, in number order.
inline constexpr std::array<int, 35> kShown = {
    kUsingGridsage,      kDataEntry,          kMissingData,       kChoosingATeam,  kChoosingTheWeek,
    kTeamSchedules,      kTurnovers,          kViewDatabase,      kDateOfGames,    kVigorish,
    kHomeFieldAdvantage, kPreviousGamesUsed,  kDeleteImportFile,  kLastYearsStats, kScreenColors,
    kCurrentSettings,    kCalculator,         kCalendar,          kDosAccess,      kImportData,
    kGameForm,           kSpreadLineVigorish, kAnalysis,          kDataCorrect,    kPrinterNotReady,
    kChoosingAGame,      kChoosingABowl,      kEnteringBowlTeams, kTeamEntryError, kViewingReports,
    kPrintingReports,    kBetsReport,         kPicksReport,       kYearToDateBets, kQuit};

}  // namespace gs::topic
