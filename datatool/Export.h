// The betting ledger for a spreadsheet: bets.csv (every bet with its grading and what it
// brought in dollars after vigorish), picks.csv (every pick with its outcome) and
// results.csv (the year-to-date results per kind of bet), computed by the program's own
// report code. Damaged records (database/LedgerRules.h) are left out of all three, and
// named as warnings. Plain CSV: names quoted where they must be, numbers with a decimal
// point and no grouping, whatever the locale.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "database/BetRecord.h"
#include "database/PickRecord.h"
#include "datatool/ClosingLines.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

inline constexpr const char* kBetsExport = "bets.csv";
inline constexpr const char* kPicksExport = "picks.csv";
inline constexpr const char* kResultsExport = "results.csv";

// The columns of the three files, for the command's help.
extern const char* const kExportColumnsHelp;

// The ledgers of a season folder, read and never created: a folder without one has no bets
// or no picks. Damaged records are named as warnings (the callers leave them out); nullopt
// when a ledger cannot be read.
struct Ledgers {
  std::vector<BetRecord> bets;
  std::vector<PickRecord> picks;
};
std::optional<Ledgers> ReadLedgers(const std::filesystem::path& directory, const SeasonFacts& facts,
                                   Diagnostics& diagnostics);

// A season folder with its ledgers and the closing lines of its games, as the export and
// the closing-line value read them; nullopt when any cannot be read (the problems said).
struct LedgerSeason {
  SeasonData data;
  Ledgers ledgers;
  SeasonLines lines;
};
std::optional<LedgerSeason> ReadLedgerSeason(const std::filesystem::path& directory,
                                             const LinesSource& lines, Diagnostics& diagnostics);

// bets.csv, with each bet's value against the closing line of lines.
std::string BetsCsv(const std::vector<BetRecord>& bets, const SeasonData& data, int currentWeek,
                    const SeasonLines& lines);
std::string PicksCsv(const std::vector<PickRecord>& picks, const SeasonData& data);
std::string ResultsCsv(const std::vector<BetRecord>& bets, const SeasonData& data, int currentWeek);

// A dollar figure as the files write it: "-110.00", "50.00".
std::string DollarText(float dollars);

// Writes the three files of the season folder directory into out (all or none).
// week limits the year-to-date figures as the program's CurrentWeek does (by default the
// season's postseason week, the whole season).
// The ledger's running result in dollars after each week, the bets the year-to-date
// results count (so that the last figure is the Total net of results.csv), as an SVG chart
// with the break-even line.
std::string LedgerSvg(const SeasonFacts& facts, const std::vector<BetRecord>& bets,
                      int currentWeek);

// lines: where the closing lines of the bets' games come from; svg: where to draw the
// running result, if anywhere.
int ExportCommand(const std::filesystem::path& directory, const std::filesystem::path& out,
                  std::optional<int> week, std::ostream& err, const LinesSource& lines = {},
                  const std::optional<std::filesystem::path>& svg = std::nullopt);

}  // namespace gs::datatool
