#include "commands/BetDeletion.h"

#include "commands/ReadOnlyNotice.h"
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

enum class Deletion { Deleted, Failed, Changed };

// Marks record r of the season's bets file deleted when it still holds the ungraded bet
// shown: an import may have graded it, or another writer changed it, since the report was
// read.
Deletion MarkDeleted(const SeasonState& season, std::int64_t r, const BetRecord& shown) {
  BetsFile bets;
  if (!bets.OpenIn(season.workDir, season.facts)) return Deletion::Failed;
  std::optional<BetRecord> bet = bets.Read(r);
  if (!bet) return Deletion::Failed;
  if (*bet != shown || bet->result != BetResult::NotGraded || bet->type == BetType::Deleted)
    return Deletion::Changed;
  bet->type = BetType::Deleted;
  return bets.Replace(r, *bet) ? Deletion::Deleted : Deletion::Failed;
}

// What the box says of each outcome, as wide as the box's inside less its margin.
const char* DeletionText(Deletion deletion) {
  switch (deletion) {
    case Deletion::Deleted:
      return "Bet Deleted...   ";
    case Deletion::Changed:
      return "Bet Changed...   ";
    case Deletion::Failed:
      break;
  }
  return "Not Deleted...   ";
}

}  // namespace

void OfferBetDeletion(ScreenState& screen, const SeasonState& season, WeeklyReportLines& report,
                      int k) {
  const std::int64_t record = report.DeletableBet(k);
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
  const bool yes = key[0] == 'Y' || key[0] == 'y';
  if (yes && season.readOnly) {
    con.RestoreRegion(kTop, kLeft, kBottom, kRight, saved);
    RefusedAsReadOnly(screen, season);
    return;
  }
  if (yes) {
    con.Locate(kTop + 1, kLeft + 2);
    // Otherwise the file kept the bet: the line stays as it was.
    const Deletion deletion = MarkDeleted(season, record, report.ShownBet(k));
    if (deletion == Deletion::Deleted) BlankDeletedLine(report, k);
    con.PrintDirect(DeletionText(deletion), alert);
    con.DelayTicks(18);
  }
  con.RestoreRegion(kTop, kLeft, kBottom, kRight, saved);
}

}  // namespace gs
