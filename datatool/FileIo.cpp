/*
 * Gives the staging code one shared object with a stack of interrupt windows, one for each open
 * staging folder, so that a signal caught meanwhile is held until End is called.
 */
#include "datatool/FileIo.h"

#include <memory>
#include <vector>

namespace gs::datatool {

namespace {

class ToolStagingInterrupts : public StagingInterrupts {
 public:
  void Opened() override { windows_.push_back(std::make_unique<InterruptWindow>()); }
  void Closed() override {
    // Closes the newest window; with none open it does nothing.
    if (!windows_.empty()) windows_.pop_back();
  }
  bool Caught() const override { return CaughtInterrupt() != 0; }
  void End() const override { EndIfInterrupted(); }

 private:
  std::vector<std::unique_ptr<InterruptWindow>> windows_;  // one per open staging folder
};

}  // namespace

StagingInterrupts& ToolInterrupts() {
  static ToolStagingInterrupts interrupts;
  return interrupts;
}

}  // namespace gs::datatool
