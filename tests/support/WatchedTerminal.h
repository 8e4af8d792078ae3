// The headless terminal with a look at the program at every wait and at the shell.
#pragma once

#include <functional>
#include <optional>

#include "platform/HeadlessTerminal.h"

namespace gs::test {

struct WatchedTerminal : HeadlessTerminal {
  std::function<void()> onWait;
  std::optional<ScreenFrame> shellFrame;  // what the screen showed when the shell started
  std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadline) override {
    if (onWait) onWait();
    return HeadlessTerminal::WaitInput(deadline);
  }
  bool RunShell() override {
    shellFrame = LastFrame();
    return HeadlessTerminal::RunShell();
  }
};

}  // namespace gs::test
