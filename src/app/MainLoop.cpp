#include "app/MainLoop.h"

#include "app/App.h"
#include "app/Commands.h"
#include "app/MenuDefinition.h"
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

void ShowHelpTopic(App& app) { app.ShowHelp(); }
void QuitAtOnce(App& app) { app.ExitProgram(); }
void ReportsView(App& app) { ReportsCommand(app, false); }
void ReportsPrint(App& app) { ReportsCommand(app, true); }
// The calculator runs with Num Lock on so that the keypad types digits.
void CalculatorWithNumLock(App& app) {
  app.con().NumLockOn();
  CalculatorCommand(app);
  app.con().NumLockOff();
}

constexpr MenuCommand kCommands[] = {
    {0, kAnyRow, ShowHelpTopic, After::Resume},       // "F1=Help"
    {1, 1, DataEntryCommand, After::Resume},          // "Data Entry..."
    {1, 2, MissingData, After::Resume},               // "Missing Data..."
    {1, 3, TeamSchedules, After::Resume},             // "Team Schedules..."
    {1, 4, TurnoverStandings, After::Resume},         // "Turnovers..."
    {1, 5, ViewDatabase, After::Resume},              // "View Database..."
    {1, 7, ShowHelpTopic, After::Resume},             // "Import Data...": its help only
    {2, kAnyRow, PicksCommand, After::Resume},        // "Picks..."
    {3, 1, ReportsView, After::Resume},               // "View..."
    {3, 2, ReportsPrint, After::Resume},              // "Print..."
    {4, 1, DateOfGames, After::Resume},               // "Date Of Games..."
    {4, 2, VigorishCommand, After::Resume},           // "Vigorish..."
    {4, 3, HomeFieldAdvantage, After::Resume},        // "Home Field Advantage..."
    {4, 4, PreviousGamesUsedCommand, After::Resume},  // "Previous Games Used..."
    {4, 5, ToggleLastYearStats, After::Resume},       // "Last Year's Stats"
    {4, 6, ToggleDeleteImportFile, After::Resume},    // "Delete Import File"
    {4, 7, ScreenColors, After::RebuildMenu},         // "Screen Colors..."
    {4, 8, CurrentSettings, After::Resume},           // "Current Settings"
    {5, 1, CalculatorWithNumLock, After::Resume},     // "Calculator"
    {5, 2, CalendarCommand, After::Resume},           // "Calendar"
    {5, 3, DosAccess, After::Resume},                 // "DOS Access"
    {6, kAnyRow, QuitAtOnce, After::Resume},          // "F10=Quit": no confirmation
};

const MenuCommand* CommandAt(int column, int row) {
  for (const MenuCommand& command : kCommands)
    if (command.column == column && (command.row == kAnyRow || command.row == row)) return &command;
  return nullptr;
}

class MainMenu {
 public:
  explicit MainMenu(App& app) : app_(app), s_(app.session()), bar_(s_.con, s_.scheme) {
    app_.menuText() = BuildMenuText(s_.UseLastYearStats, s_.settings.DeleteImportFile);
    app_.menuDisabled() = BuildMenuDisabled(s_.ColorDisplay);
  }

  [[noreturn]] void Run() {
    for (;;) Turn();
  }

 private:
  void Turn() {
    Step();
    s_.HelpTopic = MenuHelpTopic(row_, column_);
    s_.windows.HotKeyFilter(key_);
    if (mode_ != kMenuChosen) return;
    mode_ = kMenuResume;
    if (key_ == "\x1b") return;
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
    command->run(app_);
    if (command->after == After::RebuildMenu) RebuildMenu();
  }

  // New colours must reach the bar: take it down, repaint the work area and the status
  // row, and build it afresh on the next turn.
  void RebuildMenu() {
    mode_ = kMenuTearDown;
    Step();
    Console& con = s_.con;
    con.PaintRegion(6, 1, 23, kColumns, s_.scheme.DesktopAttr);
    con.Locate(25, 1);
    con.PrintDirect(BannerText(), s_.scheme.BarAttr);
    mode_ = kMenuBuild;
  }

  App& app_;
  Session& s_;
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
