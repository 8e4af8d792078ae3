/*
 * Rewrites the bet record behind a report line with its type changed, after a Y in a box drawn
 * over the report. The line is blanked only once the rewrite has succeeded, so the viewer does not
 * lose a bet that the file still holds. The cells under the box are put back whatever the answer.
 */
#include "commands/BetDeletion.h"

#include "database/LedgerFile.h"

namespace gs {
namespace {

// The region takes in the shadow: the box covers rows 11 to 13 and columns 30 to 50, the shadow
// reaches row 14 and column 52.
constexpr int kTop = 11, kLeft = 30, kBottom = 14, kRight = 52;
constexpr int kBoxWidth = 19;  // between the corners

std::string BoxLine(int left, int fill, int right) {
  return static_cast<char>(left) + std::string(kBoxWidth, static_cast<char>(fill)) +
         static_cast<char>(right);
}

// Marks record r of BETS96C.DAT deleted; false when the bet cannot be read or rewritten.
bool MarkDeleted(const std::filesystem::path& folder, std::int64_t r) {
  BetsFile bets;
  if (!bets.OpenIn(folder)) return false;
  std::optional<BetRecord> bet = bets.Read(r);
  if (!bet) return false;
  bet->type = BetType::Deleted;
  return bets.Replace(r, *bet);
}

}  // namespace

void OfferBetDeletion(ScreenState& screen, const std::filesystem::path& folder,
                      WeeklyReportLines& report, int k) {
  const std::int64_t record = report.DeletableBet(k);
  // Record 0 stands for a line without a deletable bet, so no box is drawn.
  if (record == 0) return;
  Console& con = screen.con;
  const int alert = screen.scheme.AlertAttr;
  const RegionBuffer saved = con.SaveRegion(kTop, kLeft, kBottom, kRight);
  con.Locate(kTop, kLeft);
  con.PrintDirect(BoxLine(201, 205, 187), alert);
  con.Locate(kTop + 1, kLeft);
  con.PrintDirect("\xba Delete Bet? (Y/N) \xba", alert);
  con.Locate(kTop + 2, kLeft);
  con.PrintDirect(BoxLine(200, 205, 188), alert);
  con.PaintRegion(kTop + 1, kRight - 1, kTop + 2, kRight, ShadowAttr);
  con.PaintRegion(kBottom, kLeft + 2, kBottom, kRight, ShadowAttr);

  const std::string key = screen.windows.ReadKey();
  if (key[0] == 'Y' || key[0] == 'y') {
    // Both answers are 17 characters long like the question, so they cover it completely.
    con.Locate(kTop + 1, kLeft + 2);
    if (MarkDeleted(folder, record)) {
      BlankDeletedLine(report, k);
      con.PrintDirect("Bet Deleted...   ", alert);
    } else {
      // The file kept the bet: say so, and the line stays as it was.
      con.PrintDirect("Not Deleted...   ", alert);
    }
    con.DelayTicks(18);
  }
  con.RestoreRegion(kTop, kLeft, kBottom, kRight, saved);
}

}  // namespace gs
