/*
 * Turns one week's bets or picks into report lines, each with the data needed to delete the bet it
 * shows. Both reports run the same way: Heading starts the lines, AddEntry appends one line for
 * each record that passes the filters, and Finish closes the report. The vectors lines, deletable
 * and shown grow together, so an index means the same line in all three. Bets carry their stored
 * result, while a pick's outcome is worked out from the scores each time its line is built.
 */
#include "reports/WeeklyReport.h"

#include <cctype>

#include "core/DateCodes.h"
#include "core/NumberFormat.h"
#include "database/LedgerRules.h"
#include "reports/ReportText.h"

namespace gs {
namespace {

constexpr const char* kLineMask = "+###.#";
constexpr const char* kAmountMask = "$$#####";

struct HeadingColumns {
  const char* names;
  const char* rules;
};

const HeadingColumns kBetColumns = {
    "        Amount  Team Bet       Spread  Other Team     U/O  Spread  W/L/T",
    "        ------  ---- ---       ------  ----- ----     ---  ------  -----"};
const HeadingColumns kPickColumns = {
    "                  Pick           Spread      Other Team      W/L/T",
    "                  ----           ------      ----- ----      -----"};

// An entry without an outcome keeps the mark's place, so that every line of a report is
// as long as the others and a shorter line never leaves a mark of the one it replaces.
const std::string kNoMark(5, ' ');

std::string MarkOfResult(BetResult result) {
  switch (result) {
    case BetResult::Won:
      return "    W";
    case BetResult::Lost:
      return "    L";
    case BetResult::Push:
      return "    T";
    default:
      return kNoMark;
  }
}

// Lines and spreads are stored in tenths of a point: -35 is shown as -3.5.
std::string TenthsText(std::int16_t tenths) {
  return FormatNumber(static_cast<float>(tenths) / 10.0f, kLineMask);
}

WeeklyReportLines Heading(ReportChoice choice, ReportMode mode, std::int32_t weekDate,
                          const HeadingColumns& columns) {
  const std::string name = ReportName(choice);
  // The title moves one place left on paper, where the lines start at the margin.
  const int titleIndent = mode == ReportMode::Print ? 28 : 29;
  WeeklyReportLines report;
  // These six lines fill indexes 0 to 5. The progress message at 0 is not counted in used, which
  // therefore starts at 5 and makes 6 the index of the first entry. Adding or removing a heading
  // line means changing kReportHeadingLines too.
  report.lines = {"Printing " + name + " Report...",
                  std::string(static_cast<std::size_t>(titleIndent), ' ') + "Gridsage",
                  std::string(26, ' ') + name + " For Weekend Of " + WeekendText(weekDate),
                  "",
                  columns.names,
                  columns.rules};
  report.deletable.assign(report.lines.size(), 0);
  report.shown.assign(report.lines.size(), BetRecord{});
  return report;
}

// Appends to all three vectors at once and counts the line as used. A deletableBet of 0 marks a
// line with no bet to delete; real record numbers start at 1.
void AddEntry(WeeklyReportLines& report, std::string line, std::int64_t deletableBet,
              const BetRecord& shown = {}) {
  report.lines.push_back(std::move(line));
  report.deletable.push_back(deletableBet);
  report.shown.push_back(shown);
  ++report.used;
}

// Closes the report with the line after the entries, which is not one of the used lines.
void Finish(WeeklyReportLines& report, ReportChoice choice) {
  // Finish must run once, after the last AddEntry: the choice between the blank line and the "No
  // ..." line depends on the entries counted so far.
  const bool none = report.Entries() == 0;
  report.lines.push_back(none ? std::string(12, ' ') + "No " + ReportName(choice) +
                                    " For This Week..."
                              : std::string());
  report.deletable.push_back(0);
  report.shown.push_back({});
}

}  // namespace

std::string ReportName(ReportChoice choice) {
  switch (choice) {
    case ReportChoice::Bets:
      return "Bets";
    case ReportChoice::Picks:
      return "Picks";
    default:
      return "YTD Bets";
  }
}

const std::string& WeeklyReportLines::Line(int k) const {
  // Static because the function returns a reference, which must outlive the call when k is out of
  // range.
  static const std::string empty;
  return k >= 0 && k < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k)] : empty;
}

// An index outside the report gives 0, the same answer as a line without a deletable bet, so
// callers need no range check of their own.
std::int64_t WeeklyReportLines::DeletableBet(int k) const {
  return k >= 0 && k < static_cast<int>(deletable.size()) ? deletable[static_cast<std::size_t>(k)]
                                                          : 0;
}

BetRecord WeeklyReportLines::ShownBet(int k) const {
  return k >= 0 && k < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(k)]
                                                      : BetRecord{};
}

std::string WeekendText(std::int32_t weekDate) {
  return weekDate == 0 ? "The Bowls" : WeekDateText(weekDate);
}

std::string BetLine(const BetRecord& bet, const TeamDirectory& teams) {
  std::string first = TeamNameOf(teams, bet.team);
  std::string other = TeamNameOf(teams, bet.otherTeam);
  // The side flag tells which one is the home team: the bet's team unless it is a side bet
  // on the visitor.
  if (bet.side != BetSide::Visitor) first = Capitals(first);
  else other = Capitals(other);
  std::string line = std::string(7, ' ') +
                     FormatNumber(static_cast<float>(bet.amount), kAmountMask) + "  " + first;
  switch (bet.type) {
    case BetType::Side:
      // The 12 blanks make a side bet as long as a total bet: after the first team both add 21
      // characters and the other name, as long as the number fits its six-character mask. The
      // outcome marks thus stay in one column.
      line += " " + TenthsText(bet.line) + "  " + other + std::string(12, ' ');
      break;
    case BetType::Under:
      line += "    vs.  " + other + "  U   " + TenthsText(bet.line);
      break;
    case BetType::Over:
      line += "    vs.  " + other + "  O   " + TenthsText(bet.line);
      break;
    default:
      break;
  }
  return line + MarkOfResult(bet.result);
}

BetResult PickOutcome(const PickRecord& pick) {
  // Both scores 0: the game is not entered yet, even a 0-0 tie has no outcome.
  if (pick.teamScore + pick.otherScore == 0) return BetResult::NotGraded;
  // The spread is added to the picked team's score: 24 to 20 with a spread of -35 gives 24 + (-3.5
  // - 20) = 0.5, a win. 20 to 17 with -30 gives exactly 0, a push.
  const float margin =
      static_cast<float>(pick.teamScore) +
      (static_cast<float>(pick.spread) / 10.0f - static_cast<float>(pick.otherScore));
  if (margin > 0.0f) return BetResult::Won;
  if (margin < 0.0f) return BetResult::Lost;
  return BetResult::Push;
}

std::string PickLine(const PickRecord& pick, const TeamDirectory& teams) {
  std::string picked = TeamNameOf(teams, pick.team);
  std::string other = TeamNameOf(teams, pick.otherTeam);
  if (pick.side != PickSide::Visitor) picked = Capitals(picked);
  else other = Capitals(other);
  std::string line =
      std::string(18, ' ') + picked + " " + TenthsText(pick.spread) + "  vs. " + other;
  return line + MarkOfResult(PickOutcome(pick));
}

WeeklyReportLines BetsReport(const SeasonFacts& facts, const std::vector<BetRecord>& bets,
                             const TeamDirectory& teams, int week, std::int32_t weekDate,
                             ReportMode mode) {
  WeeklyReportLines report = Heading(ReportChoice::Bets, mode, weekDate, kBetColumns);
  // Runs by index because the record number comes from the position in the file. Skipped bets
  // still count: if the first bet is deleted, the second remains record 2.
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetRecord& bet = bets[i];
    if (bet.week != week || bet.type == BetType::Deleted || !IsSound(bet, facts)) continue;
    const auto record = static_cast<std::int64_t>(i + 1);
    // A graded bet is listed with 0, so it cannot be picked for deletion, but its record is still
    // kept in shown.
    AddEntry(report, BetLine(bet, teams), bet.result == BetResult::NotGraded ? record : 0, bet);
  }
  Finish(report, ReportChoice::Bets);
  return report;
}

WeeklyReportLines PicksReport(const SeasonFacts& facts, const std::vector<PickRecord>& picks,
                              const TeamDirectory& teams, int week, std::int32_t weekDate,
                              ReportMode mode) {
  WeeklyReportLines report = Heading(ReportChoice::Picks, mode, weekDate, kPickColumns);
  // Picks are added with 0 and a default BetRecord, so no line of this report offers a bet to
  // delete.
  for (const PickRecord& pick : picks)
    if (pick.week == week && pick.side != PickSide::NoPlay && IsSound(pick, facts))
      AddEntry(report, PickLine(pick, teams), 0);
  Finish(report, ReportChoice::Picks);
  return report;
}

// Blanks the text in place, so later entries keep their indexes and used does not change; even
// when the only entry is blanked, the "No ..." line does not appear. Clearing deletable stops the
// same line from offering its bet twice, while shown keeps the bet. The one range check covers
// both vectors because they have the same length.
void BlankDeletedLine(WeeklyReportLines& report, int k) {
  if (k < 0 || k >= static_cast<int>(report.lines.size())) return;
  const auto at = static_cast<std::size_t>(k);
  report.lines[at] = std::string(report.lines[at].size(), ' ');
  report.deletable[at] = 0;
}

}  // namespace gs
