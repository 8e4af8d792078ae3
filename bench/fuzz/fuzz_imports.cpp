// Fuzzes the data tool's readers of imported files. The first byte of an input picks the
// file the rest is: 0 a results file, 1 a lines file (each imported into a copy of the
// sample season, once as a dry run and once for real), 2 the season's alias table
// (ALIASES.CSV) and 3 its totals (TOTALS.CSV), each read by the imports of a results and a
// lines file that name teams by alias, and by the backtest. Whatever the commands write
// must leave data files that keep their lengths and check as clean as the sample does (but
// for the file the input is).
#include <array>
#include <filesystem>
#include <sstream>

#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "datatool/Backtest.h"
#include "datatool/Check.h"
#include "datatool/LinesImport.h"
#include "datatool/ResultsImport.h"
#include "imports/TeamMatcher.h"
#include "imports/TotalsFile.h"

namespace {

namespace fs = std::filesystem;
using namespace gs;
using namespace gs::datatool;

constexpr const char* kResults =
    "season,week,home_team,away_team,home_points,away_points\n"
    "1996,6,Duke,Georgia Tech,24,17\n"
    "1996,6,Duke,Ga Tech,24,17\n";
constexpr const char* kLines =
    "season,week,home_team,away_team,provider,spread,over_under\n"
    "1996,6,Duke,Ga Tech,consensus,-3.5,47.5\n";

void ImportResults(const fs::path& file, bool dryRun) {
  ResultsImportOptions options;
  options.dryRun = dryRun;
  options.skipBad = !dryRun;
  std::ostringstream out, err;
  (void)ImportResultsCommand(file, gs::fuzz::SeasonFolder(), options, out, err);
}

void ImportLines(const fs::path& file, bool dryRun) {
  LinesImportOptions options;
  options.dryRun = dryRun;
  options.providers = {"consensus", "other"};
  std::ostringstream out, err;
  (void)ImportLinesCommand(file, gs::fuzz::SeasonFolder(), options, out, err);
}

void Backtest() {
  std::ostringstream out, err;
  (void)BacktestCommand(gs::fuzz::SeasonFolder(), BacktestOptions{}, out, err);
}

// The check finds nothing wrong but in the file the input itself is (given), if any.
void RequireChecksClean(std::string_view input) {
  Diagnostics diagnostics;
  CheckDataFiles(gs::fuzz::SeasonFolder(), diagnostics);
  for (const Problem& p : diagnostics.problems())
    gs::fuzz::Require(p.severity != Problem::Severity::Error ||
                          (!input.empty() && std::string_view(p.file).ends_with(input)),
                      "an import left data files that do not check");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = gs::fuzz::InputText(data + 1, size - 1);
  gs::fuzz::RestoreSeason();
  const fs::path file = gs::fuzz::SeasonFolder().parent_path() / "import.csv";
  switch (data[0] % 4) {
    case 0:
      gs::fuzz::WriteBytes(file, text);
      ImportResults(file, true);
      ImportResults(file, false);
      break;
    case 1:
      gs::fuzz::WriteBytes(file, text);
      ImportLines(file, true);
      ImportLines(file, false);
      break;
    default:
      gs::fuzz::WriteBytes(
          gs::fuzz::SeasonFolder() / (data[0] % 4 == 2 ? kAliasesFile : kTotalsFile), text);
      gs::fuzz::WriteBytes(file, kResults);
      ImportResults(file, false);
      gs::fuzz::WriteBytes(file, kLines);
      ImportLines(file, false);
      Backtest();
      break;
  }
  RequireChecksClean(data[0] % 4 == 2 ? kAliasesFile : data[0] % 4 == 3 ? kTotalsFile : "");
  gs::fuzz::RequireSizesKept();
  return 0;
}
