#include "app/MainLoop.h"

#include "app/App.h"
#include "app/MenuDefinition.h"
#include "commands/Commands.h"
#include "console/MenuBar.h"

namespace gs {

namespace {

constexpr int kAnyRow = -1;

// What the loop does after a command besides reopening the same pull-down.
enum class After { Resume, RebuildMenu };

struct MenuCommand {
  int column;
  int row;  // kAnyRow: every row of the column
  void (*run)(App&);
  After after;
};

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

constexpr MenuCommand kCommands[] = {
    {0, kAnyRow, ShowHelpTopic, After::Resume},            // "F1=Help"
    {1, 1, Run<DataEntryCommand>, After::Resume},          // "Data Entry..."
    {1, 2, Run<MissingData>, After::Resume},               // "Missing Data..."
    {1, 3, Run<TeamSchedules>, After::Resume},             // "Team Schedules..."
    {1, 4, Run<TurnoverStandings>, After::Resume},         // "Turnovers..."
    {1, 5, Run<ViewDatabase>, After::Resume},              // "View Database..."
    {1, 7, Run<ImportDataCommand>, After::Resume},         // "Import Data..."
    {2, kAnyRow, Run<PicksCommand>, After::Resume},        // "Picks..."
    {3, 1, ReportsView, After::Resume},                    // "View..."
    {3, 2, ReportsPrint, After::Resume},                   // "Print..."
    {4, 1, Run<DateOfGames>, After::Resume},               // "Date Of Games..."
    {4, 2, Run<VigorishCommand>, After::Resume},           // "Vigorish..."
    {4, 3, Run<HomeFieldAdvantage>, After::Resume},        // "Home Field Advantage..."
    {4, 4, Run<PreviousGamesUsedCommand>, After::Resume},  // "Previous Games Used..."
    {4, 5, Run<ToggleLastYearStats>, After::Resume},       // "Last Year's Stats"
    {4, 6, Run<ToggleDeleteImportFile>, After::Resume},    // "Delete Import File"
    {4, 7, Run<ScreenColors>, After::RebuildMenu},         // "Screen Colors..."
    {4, 8, Run<CurrentSettings>, After::Resume},           // "Current Settings"
    {5, 1, CalculatorWithNumLock, After::Resume},          // "Calculator"
    {5, 2, Run<CalendarCommand>, After::Resume},           // "Calendar"
    {5, 3, Run<DosAccess>, After::Resume},                 // "DOS Access"
    {6, kAnyRow, QuitAtOnce, After::Resume},               // "F10=Quit": no confirmation
};

const MenuCommand* CommandAt(int column, int row) {
  for (const MenuCommand& command : kCommands)
    if (command.column == column && (command.row == kAnyRow || command.row == row)) return &command;
  return nullptr;
}

class MainMenu {
 public:
  explicit MainMenu(App& app)
      : app_(app), screen_(app.screen()), bar_(screen_.con, screen_.scheme) {
    const SeasonState& season = app.season();
    app_.menuText() = BuildMenuText(season.UseLastYearStats, season.settings.DeleteImportFile);
    app_.menuDisabled() = BuildMenuDisabled(screen_.ColorDisplay);
  }

  [[noreturn]] void Run() {
    for (;;) Turn();
  }

 private:
  void Turn() {
    if (watch_) watch_->Turn();
    Step();
    screen_.HelpTopic = MenuHelpTopic(row_, column_);
    const bool watched = watch_ != nullptr && !key_.empty();
    if (watched) watch_->BeforeAction(key_);
    screen_.windows.HotKeyFilter(key_);
    if (watched) watch_->AfterAction(true);
    if (mode_ != kMenuChosen) return;
    mode_ = kMenuResume;
    if (key_ == kEscKey) return;
    Dispatch();
  }

  void Step() {
    bar_.PulldownMenu(app_.menuText(), app_.menuDisabled(), column_, row_, key_, mode_);
  }

  void Dispatch() {
    const MenuCommand* command = CommandAt(column_, row_);
    if (command == nullptr) return;
    // An unavailable item runs nothing (the bar never highlights one, but a command may
    // have just switched it off).
    if (app_.menuDisabled()[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)] != 0)
      return;
    if (watch_)
      watch_->BeforeAction(
          app_.menuText()[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)]);
    command->run(app_);
    if (watch_) watch_->AfterAction(command->after != After::RebuildMenu);
    if (command->after == After::RebuildMenu) RebuildMenu();
  }

  // New colours must reach the bar: take it down, repaint the work area and the status
  // row, and build it afresh on the next turn.
  void RebuildMenu() {
    mode_ = kMenuTearDown;
    Step();
    Console& con = screen_.con;
    con.PaintRegion(6, 1, 23, kColumns, screen_.scheme.DesktopAttr);
    con.Locate(25, 1);
    con.PrintDirect(BannerText(), screen_.scheme.BarAttr);
    mode_ = kMenuBuild;
  }

  App& app_;
  LoopWatch* watch_ = app_.loopWatch();
  ScreenState& screen_;
  MenuBar bar_;
  int mode_ = kMenuBuild;
  int column_ = 0;
  int row_ = 1;
  std::string key_;
};

}  // namespace

void RunMainLoop(App& app) {
  MainMenu menu(app);
  menu.Run();
}

}  // namespace gs
