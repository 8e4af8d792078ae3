/*
 * Reads the bets, adds them up to the current week and turns the totals into text lines, which go
 * either to the printer or into a window that waits for a key. Both ways share the same lines, but
 * the window leaves out the first two.
 */
#include "commands/YearToDateScreen.h"

#include "commands/ReportPrinting.h"
#include "database/LedgerFile.h"
#include "reports/YearToDate.h"

namespace gs {
namespace {

constexpr int kTop = 10, kLeft = 12, kBottom = 18, kRight = 69;
constexpr int kTextColumn = 14;
constexpr int kFirstShown = 3;  // the title lines are printed, not shown

}  // namespace

void YearToDateReport(ScreenState& screen, const SeasonState& season, bool print) {
  BetsFile bets;
  bets.OpenIn(season.workDir, season.facts);
  const std::vector<std::string> lines =
      YearToDateLines(AddUpYearToDate(season.facts, bets.ReadAll(), season.calendar.CurrentWeek));
  // The lines are complete by now, so the file isn't held open during printing or the wait for a
  // key.
  bets.Close();
  const int count = static_cast<int>(lines.size());

  if (print) {
    // Element m is line m; the table moves in under the centred title lines.
    std::vector<std::string> printed{""};
    for (int k = 1; k <= count; ++k)
      printed.push_back((k >= kFirstShown ? std::string(12, ' ') : std::string()) +
                        lines[static_cast<std::size_t>(k - 1)]);
    PrintLines(screen, printed, count, 1);
    return;
  }
  Console& con = screen.con;
  screen.windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  con.Locate(kTop + 1, kTextColumn, 0);
  for (int k = kFirstShown; k <= count; ++k) {
    con.Locate(k + 8, kTextColumn);
    con.PrintDirect(lines[static_cast<std::size_t>(k - 1)], screen.scheme.TextAttr);
  }
  screen.windows.WaitKey();
  screen.windows.CloseWindow(kTop, kLeft, kBottom, kRight);
}

}  // namespace gs
