// The data tool's all-or-nothing writes: the staged files of core/StagedFiles.h, with
// Ctrl+C, a hang-up or a termination request caught while a staging folder is open ending
// the run only once the folder has been removed (Interrupts.h).
#pragma once

#include <filesystem>

#include "core/StagedFiles.h"
#include "datatool/Interrupts.h"

namespace gs::datatool {

// The interrupts of the data tool: a window is open while a staging folder is.
StagingInterrupts& ToolInterrupts();

class StagedFiles : public gs::StagedFiles {
 public:
  explicit StagedFiles(std::filesystem::path directory)
      : gs::StagedFiles(std::move(directory), ToolInterrupts()) {}
};

}  // namespace gs::datatool
