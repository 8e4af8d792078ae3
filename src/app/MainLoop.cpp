#include "app/MainLoop.h"

#include "app/App.h"
#include "app/MenuDefinition.h"
#include "console/MenuBar.h"

namespace gs {

namespace {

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
    const MenuItem* command = MenuCommandAt(row_, column_);
    if (command == nullptr) return;
    // An unavailable item runs nothing (the bar never highlights one, but a command may
    // have just switched it off).
    if (app_.menuDisabled()[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)] != 0)
      return;
    if (watch_)
      watch_->BeforeAction(
          app_.menuText()[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)]);
    command->run(app_);
    if (watch_) watch_->AfterAction(command->after != AfterCommand::RebuildMenu);
    if (command->after == AfterCommand::RebuildMenu) RebuildMenu();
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
