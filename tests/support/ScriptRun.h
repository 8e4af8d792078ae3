// Running code on a typed script: the headless terminal throws ScriptEnded when the script
// runs dry while the code waits for input, so that a test can look at the screen of a
// command that is still waiting.
#pragma once

#include <gtest/gtest.h>

#include "platform/HeadlessTerminal.h"

namespace gs::test {

// true when command returned, false when the script ran dry while it waited (the screen
// then shows it waiting).
template <typename Command>
bool RunScript(Command command) {
  try {
    command();
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

// A fixture whose tests run commands with Run(command), as RunScript.
struct ScriptTest : ::testing::Test {
  template <typename Command>
  static bool Run(Command command) {
    return RunScript(command);
  }
};

}  // namespace gs::test
