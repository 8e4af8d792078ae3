// The lines of the weekly bets and picks reports: the bets or the picks of one week with
// their outcome, under a heading that names the week's date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/BetRecord.h"
#include "database/PickRecord.h"
#include "database/TeamDirectory.h"

namespace gs {

enum class ReportChoice { Bets = 1, Picks = 2, YearToDate = 3 };
enum class ReportMode { View = 0, Print = 1 };

// "Bets", "Picks" or "YTD Bets".
std::string ReportName(ReportChoice choice);

inline constexpr int kReportHeadingLines = 5;  // lines 1..5; the entries start at line 6

struct WeeklyReportLines {
  // Line 0 is the progress message, 1..5 the heading, 6 onward one line per entry, and one
  // line after the entries: empty, or the "No ... For This Week..." line when there is no
  // entry (it then stands at line 6). There is no limit on the entries.
  std::vector<std::string> lines;
  // For each line, the record number in BETS96C.DAT of the bet shown on it while that bet
  // is not graded, else 0.
  std::vector<std::int64_t> deletable;
  // For each line, the bet it shows as it was read (a zero record on other lines), so that
  // a deletion can make sure the record is still that bet.
  std::vector<BetRecord> shown;
  int used = kReportHeadingLines;  // the heading and the entries: 5 + entries

  int Entries() const { return used - kReportHeadingLines; }
  // Line k, or the empty text past the last line.
  const std::string& Line(int k) const;
  std::int64_t DeletableBet(int k) const;
  // The bet line k shows, as read; a zero record past the lines.
  BetRecord ShownBet(int k) const;
};

// "The Bowls" for the bowl week's date 0, else month/day/year.
std::string WeekendText(std::int32_t weekDate);

// One bet's line: amount, the two teams (the home team's name in capitals), the line, and
// the outcome mark once graded.
std::string BetLine(const BetRecord& bet, const TeamDirectory& teams);
// How a pick came out once its game's scores are in: won, lost or a push by the sign of
// teamScore + spread / 10 - otherScore in single precision; NotGraded while both scores
// are 0 (the game not entered yet).
BetResult PickOutcome(const PickRecord& pick);
// One pick's line: the picked team, its spread, the other team, and the outcome once the
// game's scores are in.
std::string PickLine(const PickRecord& pick, const TeamDirectory& teams);

// The report of the bets (in file order, record r being element r - 1) or of the picks of
// a week; deleted bets, withdrawn picks and damaged records (LedgerRules.h) are left out. weekDate
// is the week's date (0 for the bowl week).
WeeklyReportLines BetsReport(const SeasonFacts& facts, const std::vector<BetRecord>& bets,
                             const TeamDirectory& teams, int week, std::int32_t weekDate,
                             ReportMode mode);
WeeklyReportLines PicksReport(const SeasonFacts& facts, const std::vector<PickRecord>& picks,
                              const TeamDirectory& teams, int week, std::int32_t weekDate,
                              ReportMode mode);

// The line shown for a deleted bet: as many blanks as the line had characters.
void BlankDeletedLine(WeeklyReportLines& report, int k);

}  // namespace gs
