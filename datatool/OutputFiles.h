// How every output of the data tool is written: the season files of build, the sources of
// dump and sample, the backtest's CSV and SVG and the export's CSV files. The files are
// written whole into a staging folder and moved into place all at once (FileIo.h), and
// only over a regular file or where nothing is: a name that stands for a symbolic link, a
// FIFO, a device, a directory or a socket is refused, with nothing written, before any
// staging folder is made. A symbolic link is refused rather than followed or replaced: the
// file it points to was never named, and replacing the link would silently break it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Diagnostics.h"

namespace gs::datatool {

struct OutputFile {
  std::string name;  // inside the output folder
  std::string_view contents;
};

// A last look at the staged files before they replace anything; false stops the write (the
// check reports its own problems).
using StagedCheck = std::function<bool(const std::filesystem::path& staging)>;

// Writes files into directory (made when missing), all or none. false, with the problem
// in diagnostics, when none was written.
bool WriteOutputFiles(const std::filesystem::path& directory, const std::vector<OutputFile>& files,
                      Diagnostics& diagnostics, const StagedCheck& beforeCommit = {});

}  // namespace gs::datatool
