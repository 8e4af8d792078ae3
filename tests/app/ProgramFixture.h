// One run of the whole program in a season directory, driven by a script on the watched
// headless terminal.
#pragma once

#include <filesystem>
#include <optional>

#include "app/App.h"
#include "support/WatchedTerminal.h"

namespace gs::test {

struct Program {
  WatchedTerminal term;
  Console con{term};
  App app;
  bool scriptEnded = false;
  std::optional<int> status;  // set when the program ended through the exit sequence

  explicit Program(const std::filesystem::path& dir) : app(con, dir) {}
  void Run() {
    try {
      status = app.Run("");
    } catch (const ScriptEnded&) {
      scriptEnded = true;
    }
  }
  ScreenState& screen() { return app.screen(); }
  SeasonState& season() { return app.season(); }
};

}  // namespace gs::test
