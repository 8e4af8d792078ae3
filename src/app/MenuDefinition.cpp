/*
 * Keeps the main menu in one constant table and answers the main loop by searching it. When the
 * loop is set up, texts and disabled flags are copied into the App's own tables, which commands
 * may then change; help topics and commands are looked up here by row and column. Rows with a
 * command reach it through a small adapter taking only the App, so one function pointer type
 * serves commands of different signatures.
 */
#include "app/MenuDefinition.h"

#include "app/App.h"
#include "commands/Commands.h"
#include "console/Terminal.h"
#include "core/HelpTopics.h"

namespace gs {

namespace {

// A command run with the program's states, and with the menu's controls when it changes
// the menu.
template <void (*command)(ScreenState&, SeasonState&)>
void Run(App& app) {
  command(app.screen(), app.season());
}
// Both templates share one name: the signature of the command given decides which of them fits, so
// a command that starts to need the menu changes its own parameters and its table row stays as it
// is.
template <void (*command)(ScreenState&, SeasonState&, MenuControl&)>
void Run(App& app) {
  command(app.screen(), app.season(), app.menu());
}

void ShowHelpTopic(App& app) { app.ShowHelp(); }
void QuitAtOnce(App& app) { app.ExitProgram(); }
void ReportsView(App& app) { ReportsCommand(app.screen(), app.season(), false); }
void ReportsPrint(App& app) { ReportsCommand(app.screen(), app.season(), true); }
// The calculator runs with Num Lock on so that the keypad types digits.
void CalculatorWithNumLock(App& app) {
  app.con().NumLockOn();
  CalculatorCommand(app.screen(), app.season());
  app.con().NumLockOff();
}

constexpr bool kWholeColumn = true;

// Places must be unique, because lookups stop at the first match. The place constants in the
// header repeat four of these positions, so a row moved without its constant would leave the check
// mark or disabled flag on another item.
const MenuItem kItems[] = {
    {{0, 0}, "F1=Help", topic::kUsingGridsage, ShowHelpTopic, kWholeColumn},
    {{1, 0},
     "",
     topic::kUsingGridsage,
     nullptr},  // the place the loop starts from, before the bar is built
    {{0, 1}, "Data", topic::kUsingGridsage, nullptr},
    {{1, 1}, "Data Entry...", topic::kDataEntry, Run<DataEntryCommand>},
    {{2, 1}, "Missing Data...", topic::kMissingData, Run<MissingData>},
    {{3, 1}, "Team Schedules...", topic::kTeamSchedules, Run<TeamSchedules>},
    {{4, 1}, "Turnovers...", topic::kTurnovers, Run<TurnoverStandings>},
    {{5, 1}, "View Database...", topic::kViewDatabase, Run<ViewDatabase>},
    {{6, 1}, "-", topic::kNone, nullptr},
    {{7, 1}, "Import Data...", topic::kImportData, Run<ImportDataCommand>},
    {{0, 2}, "Analysis", topic::kUsingGridsage, nullptr},
    {{1, 2}, "Picks...", topic::kChoosingAGame, Run<PicksCommand>, kWholeColumn},
    {{0, 3}, "Reports", topic::kUsingGridsage, nullptr},
    {{1, 3}, "View...", topic::kViewingReports, ReportsView},
    {{2, 3}, "Print...", topic::kPrintingReports, ReportsPrint},
    {{0, 4}, "Settings", topic::kUsingGridsage, nullptr},
    {{1, 4}, "Date Of Games...", topic::kDateOfGames, Run<DateOfGames>},
    {{2, 4}, "Vigorish...", topic::kVigorish, Run<VigorishCommand>},
    {{3, 4}, "Home Field Advantage...", topic::kHomeFieldAdvantage, Run<HomeFieldAdvantage>},
    {{4, 4}, "Previous Games Used...", topic::kPreviousGamesUsed, Run<PreviousGamesUsedCommand>},
    {{5, 4}, "Last Year's Stats   ", topic::kLastYearsStats, Run<ToggleLastYearStats>},
    {{6, 4}, "Delete Import File  ", topic::kDeleteImportFile, Run<ToggleDeleteImportFile>},
    {{7, 4},
     "Screen Colors...",
     topic::kScreenColors,
     Run<ScreenColors>,
     false,
     AfterCommand::RebuildMenu},
    {{8, 4}, "Current Settings", topic::kCurrentSettings, Run<CurrentSettings>},
    {{0, 5}, "Misc", topic::kUsingGridsage, nullptr},
    {{1, 5}, "Calculator", topic::kCalculator, CalculatorWithNumLock},
    {{2, 5}, "Calendar", topic::kCalendar, Run<CalendarCommand>},
    {{3, 5}, "DOS Access", topic::kDosAccess, Run<DosAccess>},
    {{0, 6},
     "F10=Quit",
     topic::kQuit,
     QuitAtOnce,
     kWholeColumn},  // at once, without the confirmation
};

const MenuItem* ItemAt(int row, int column) {
  for (const MenuItem& item : kItems)
    if (item.place.row == row && item.place.column == column) return &item;
  return nullptr;
}

constexpr std::size_t kCheckMarkWidth = 20;

std::string& At(MenuTextTable& text, MenuPlace place) {
  return text[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(place.column)];
}

}  // namespace

std::string CheckMarkText(const std::string& text, bool on) {
  // Cutting to 20 characters first drops any earlier mark, so repeated toggling never lengthens
  // the text: a 21-character entry becomes 20 plus the new mark. The off character is stored too,
  // which keeps the length at 21 in both states.
  std::string item = text.substr(0, kCheckMarkWidth);
  item.resize(kCheckMarkWidth, ' ');
  item += on ? kCheckMark : '\0';
  return item;
}

void SetCheckMark(MenuTextTable& text, MenuPlace place, bool on) {
  At(text, place) = CheckMarkText(At(text, place), on);
}

MenuTextTable BuildMenuText(int useLastYearStats, int deleteImportFile) {
  MenuTextTable text;  // every entry an empty string
  // The texts go in before the marks, since SetCheckMark builds its result from the entry already
  // in the table.
  for (const MenuItem& item : kItems) At(text, item.place) = item.text;
  SetCheckMark(text, kLastYearStatsItem, useLastYearStats != 0);
  SetCheckMark(text, kDeleteImportFileItem, deleteImportFile != 0);
  return text;
}

MenuFlagTable BuildMenuDisabled(int colorDisplay) {
  MenuFlagTable disabled{};
  disabled[kScreenColorsItem.row][kScreenColorsItem.column] = colorDisplay != 0 ? 0 : -1;
  return disabled;
}

int MenuHelpTopic(int row, int column) {
  const MenuItem* item = ItemAt(row, column);
  return item != nullptr ? item->helpTopic : 0;
}

const MenuItem* MenuCommandAt(int row, int column) {
  // Whole-column items win before the exact place is tried: a choice at (1, 0) finds F1=Help,
  // although the row at that place has no command. They are returned without a look at run, which
  // the loop calls unchecked, so such an item needs a command.
  for (const MenuItem& item : kItems)
    if (item.wholeColumn && item.place.column == column) return &item;
  const MenuItem* item = ItemAt(row, column);
  return item != nullptr && item->run != nullptr ? item : nullptr;
}

std::string BannerText() {
  std::string banner = "Gridsage v4.0";
  banner.resize(kColumns, ' ');
  return banner;
}

}  // namespace gs
