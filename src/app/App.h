// The running program: the screen's and the season's state, the main menu's tables, the
// help index, the settings read from CONFIG.DAT at start-up and saved there at exit, and
// the hot keys that lead to help and to the exit sequence.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "app/AppMenu.h"
#include "app/MainLoop.h"
#include "console/Files.h"
#include "console/ScreenState.h"
#include "core/SeasonLock.h"
#include "database/SeasonState.h"
#include "tools/HelpIndex.h"

namespace gs {

class App : public HotKeys {
 public:
  // The season's files are taken from workDir.
  App(Console& con, std::filesystem::path workDir = ".");
  ~App() override;

  ScreenState& screen() { return screen_; }
  SeasonState& season() { return season_; }
  Console& con() { return screen_.con; }
  Files& files() { return files_; }
  const HelpIndex& helpIndex() const { return helpIndex_; }
  // The main menu's tables, built when the main loop starts; commands that change an
  // item's check mark or availability change them through menu().
  AppMenu& menu() { return menu_; }
  MenuTextTable& menuText() { return menu_.text; }
  MenuFlagTable& menuDisabled() { return menu_.disabled; }

  // Start-up, then the main loop; returns the program's exit status.
  int Run(const std::string& commandLine);

  // Start-up alone: false when the error box was shown and the program must end.
  bool Startup(const std::string& commandLine);

  // The watch told of the main loop's turns (none: nothing is told).
  void SetLoopWatch(LoopWatch* watch) { loopWatch_ = watch; }
  LoopWatch* loopWatch() const { return loopWatch_; }

  void ShowHelp() override;
  [[noreturn]] void ExitProgram() override;

 private:
  bool TakeSeasonLock();
  void LoadSharedTables();
  // Whether the previous season's file holds any game.
  bool HasPreviousSeasonGames() const;
  void ApplySettingsFile();
  void PaintOpeningScreen();

  ScreenState screen_;
  SeasonState season_;
  Files files_;
  AppMenu menu_;
  HelpIndex helpIndex_;
  LoopWatch* loopWatch_ = nullptr;
  SeasonLock seasonLock_;     // held from start-up to the end of the run
  Settings settingsAtStart_;  // to tell, read-only, whether settings would have been saved
};

}  // namespace gs
