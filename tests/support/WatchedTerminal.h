// The headless terminal with a look at the program at every wait, at every frame it shows
// and at the shell.
#pragma once

#include <functional>
#include <optional>

#include "platform/HeadlessTerminal.h"

namespace gs::test {

struct WatchedTerminal : HeadlessTerminal {
  std::function<void()> onWait;
  std::function<void(const ScreenFrame&)> onPresent;
  std::optional<ScreenFrame> shellFrame;  // what the screen showed when the shell started
  std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadline) override {
    if (onWait) onWait();
    return HeadlessTerminal::WaitInput(deadline);
  }
  void Present(const ScreenFrame& frame) override {
    if (onPresent) onPresent(frame);
    HeadlessTerminal::Present(frame);
  }
  bool RunShell() override {
    shellFrame = LastFrame();
    return HeadlessTerminal::RunShell();
  }
};

}  // namespace gs::test
