/*
 * Writes a set of files in three steps: look at each target, stage all contents, then commit them
 * together. A failure at any step returns false before the commit has succeeded, with the reason
 * in the diagnostics or left to the caller's check to report.
 */
#include "datatool/OutputFiles.h"

#include "datatool/FileIo.h"

namespace gs::datatool {

namespace {

void Refuse(const std::filesystem::path& path, const std::string& what, Diagnostics& d) {
  d.Error(path.string(), 0, 0,
          "is " + what + "; only a regular file is replaced, so nothing was written");
}

}  // namespace

bool WriteOutputFiles(const std::filesystem::path& directory, const std::vector<OutputFile>& files,
                      Diagnostics& diagnostics, const StagedCheck& beforeCommit) {
  // The loop goes on after a refusal, so one run names all the targets that stand in the way.
  bool refused = false;
  for (const OutputFile& file : files) {
    if (std::string what = NotARegularFile(directory / file.name); !what.empty()) {
      Refuse(directory / file.name, what, diagnostics);
      refused = true;
    }
  }
  if (refused) return false;
  StagedFiles staged(directory);
  staged.ReplaceOnlyRegularFiles();
  for (const OutputFile& file : files) {
    if (!staged.Write(file.name, file.contents)) {
      diagnostics.Error(file.name, 0, 0, "cannot be written in " + directory.string());
      return false;
    }
  }
  // Runs after the last file is staged, so the check sees the complete set.
  if (beforeCommit && !beforeCommit(staged.staging())) return false;
  if (!staged.Commit()) {
    // What stands there may have changed since the first look.
    if (!staged.refusal().empty()) {
      diagnostics.Error(directory.string(), 0, 0,
                        staged.refusal() +
                            "; only a regular file is replaced, so nothing was "
                            "written");
    } else {
      diagnostics.Error(directory.string(), 0, 0, "the files cannot be moved into place");
    }
    return false;
  }
  return true;
}

}  // namespace gs::datatool
