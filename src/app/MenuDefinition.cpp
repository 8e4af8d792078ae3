#include "app/MenuDefinition.h"

#include "app/App.h"
#include "commands/Commands.h"
#include "console/Terminal.h"

namespace gs {

namespace {

// A command run with the program's states, and with the menu's controls when it changes
// the menu.
template <void (*command)(ScreenState&, SeasonState&)>
void Run(App& app) {
  command(app.screen(), app.season());
}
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

const MenuItem kItems[] = {
    {{0, 0}, "F1=Help", 10, ShowHelpTopic, kWholeColumn},
    {{1, 0}, "", 10, nullptr},  // the place the loop starts from, before the bar is built
    {{0, 1}, "Data", 10, nullptr},
    {{1, 1}, "Data Entry...", 20, Run<DataEntryCommand>},
    {{2, 1}, "Missing Data...", 30, Run<MissingData>},
    {{3, 1}, "Team Schedules...", 40, Run<TeamSchedules>},
    {{4, 1}, "Turnovers...", 50, Run<TurnoverStandings>},
    {{5, 1}, "View Database...", 60, Run<ViewDatabase>},
    {{6, 1}, "-", 0, nullptr},
    {{7, 1}, "Import Data...", 150, Run<ImportDataCommand>},
    {{0, 2}, "Analysis", 10, nullptr},
    {{1, 2}, "Picks...", 220, Run<PicksCommand>, kWholeColumn},
    {{0, 3}, "Reports", 10, nullptr},
    {{1, 3}, "View...", 230, ReportsView},
    {{2, 3}, "Print...", 240, ReportsPrint},
    {{0, 4}, "Settings", 10, nullptr},
    {{1, 4}, "Date Of Games...", 80, Run<DateOfGames>},
    {{2, 4}, "Vigorish...", 90, Run<VigorishCommand>},
    {{3, 4}, "Home Field Advantage...", 100, Run<HomeFieldAdvantage>},
    {{4, 4}, "Previous Games Used...", 105, Run<PreviousGamesUsedCommand>},
    {{5, 4}, "Last Year's Stats   ", 107, Run<ToggleLastYearStats>},
    {{6, 4}, "Delete Import File  ", 106, Run<ToggleDeleteImportFile>},
    {{7, 4}, "Screen Colors...", 108, Run<ScreenColors>, false, AfterCommand::RebuildMenu},
    {{8, 4}, "Current Settings", 109, Run<CurrentSettings>},
    {{0, 5}, "Misc", 10, nullptr},
    {{1, 5}, "Calculator", 110, CalculatorWithNumLock},
    {{2, 5}, "Calendar", 120, Run<CalendarCommand>},
    {{3, 5}, "DOS Access", 130, Run<DosAccess>},
    {{0, 6}, "F10=Quit", 260, QuitAtOnce, kWholeColumn},  // at once, without the confirmation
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
