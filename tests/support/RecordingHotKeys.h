// A hot-key handler for tests: counts what F1 and F10 lead to, runs an optional check at
// that moment, and ends the program the way the real exit sequence does.
#pragma once

#include <functional>

#include "console/HotKeys.h"

namespace gs::test {

class RecordingHotKeys : public HotKeys {
 public:
  void ShowHelp() override {
    ++helpCalls;
    if (onHelp) onHelp();
  }
  void ExitProgram() override {
    ++exitCalls;
    if (onExit) onExit();
    throw ProgramExit{0};
  }

  int helpCalls = 0;
  int exitCalls = 0;
  std::function<void()> onHelp;
  std::function<void()> onExit;
};

}  // namespace gs::test
