// Reports > "View..." and "Print...": the choice of "Bets", "Picks" or "YTD Bets", and the
// chosen report viewed or printed.
#include "commands/BetDeletion.h"
#include "commands/Commands.h"
#include "commands/ReportPrinting.h"
#include "commands/ReportViewer.h"
#include "commands/YearToDateScreen.h"
#include "console/Keys.h"
#include "console/ListChoice.h"
#include "core/HelpTopics.h"
#include "database/LedgerFile.h"
#include "reports/WeeklyReport.h"

namespace gs {
namespace {

constexpr int kChoiceRow = 3, kChoiceColumn = 43, kChoiceWidth = 8, kChoiceLastRow = 7;

// The window that says a report is being printed; the printer's messages go below it.
constexpr int kProgressTop = 13, kProgressLeft = 16, kProgressBottom = 15, kProgressRight = 64;

// The topic of each choice by its place in the list (place 0 is the list's unused entry).
constexpr int kChoiceHelpTopics[] = {topic::kPrintingReports, topic::kBetsReport,
                                     topic::kPicksReport, topic::kYearToDateBets};

int ChoiceHelpTopic(int selection) { return kChoiceHelpTopics[selection]; }

std::int32_t DateOfWeek(const SeasonCalendar& calendar) {
  const int week = calendar.CurrentWeek;
  return week >= 0 && week < static_cast<int>(calendar.WeekDate.size())
             ? calendar.WeekDate[static_cast<std::size_t>(week)]
             : 0;
}

WeeklyReportLines BuildWeeklyReport(const SeasonState& season, ReportChoice choice,
                                    ReportMode mode) {
  const int week = season.calendar.CurrentWeek;
  const std::int32_t date = DateOfWeek(season.calendar);
  if (choice == ReportChoice::Bets) {
    BetsFile bets;
    bets.OpenIn(season.workDir, season.facts);
    return BetsReport(season.facts, bets.ReadAll(), season.teams, week, date, mode);
  }
  PicksFile picks;
  picks.OpenIn(season.workDir, season.facts);
  return PicksReport(season.facts, picks.ReadAll(), season.teams, week, date, mode);
}

// Runs work with the progress window open and the cursor placed for the printer.
template <typename Work>
void WithProgressWindow(ScreenState& screen, const std::string& message, Work work) {
  screen.windows.OpenWindow(kProgressTop, kProgressLeft, kProgressBottom, kProgressRight);
  screen.con.Locate(kProgressTop + 1, kProgressLeft + 2, 0);
  screen.con.PrintDirect(message, screen.scheme.TextAttr);
  work();
  screen.windows.CloseWindow(kProgressTop, kProgressLeft, kProgressBottom, kProgressRight);
}

void WeeklyReport(ScreenState& screen, SeasonState& season, ReportMode mode, ReportChoice choice) {
  if (choice == ReportChoice::YearToDate) {
    if (mode == ReportMode::View) return YearToDateReport(screen, season, false);
    WithProgressWindow(screen, "Printing " + ReportName(choice) + " Report...",
                       [&] { YearToDateReport(screen, season, true); });
    return;
  }
  WeeklyReportLines report = BuildWeeklyReport(season, choice, mode);
  if (mode == ReportMode::Print) {
    // One line past the used ones: the "No ..." line of an empty report, else an empty one.
    WithProgressWindow(screen, report.Line(0),
                       [&] { PrintLines(screen, report.lines, report.used + 1, 1); });
    return;
  }
  std::function<void(int)> onEnter;
  if (choice == ReportChoice::Bets)
    onEnter = [&](int line) { OfferBetDeletion(screen, season, report, line); };
  ViewReport(screen, report, onEnter);
}

}  // namespace

void ReportsCommand(ScreenState& screen, SeasonState& season, bool print) {
  ListChoice list(screen.pickList, {"", "Bets", "Picks", "YTD Bets"}, kChoiceWidth, kChoiceLastRow);
  int selection = 1;
  screen.HelpTopic = ChoiceHelpTopic(selection);
  const std::string key = list.Run(screen.con, kChoiceRow, kChoiceColumn, selection,
                                   [&] { screen.HelpTopic = ChoiceHelpTopic(selection); });
  if (key != kEscKey)
    WeeklyReport(screen, season, print ? ReportMode::Print : ReportMode::View,
                 static_cast<ReportChoice>(selection));
  list.Close();
}

}  // namespace gs
