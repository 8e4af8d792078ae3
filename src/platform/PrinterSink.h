// Where printed reports go: appended to PRINTER.TXT in the working directory, or piped to
// a user-named command (for example "lp"). One run of the command takes everything up to
// and including a form feed, the end of a report, so that a report is one print job.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "console/Terminal.h"
#include "core/SeasonFiles.h"

namespace gs {

class PrinterSink {
 public:
  // command empty: the file PRINTER.TXT in directory; else a shell command line.
  PrinterSink(std::filesystem::path directory, std::string command);
  ~PrinterSink();
  PrinterSink(const PrinterSink&) = delete;
  PrinterSink& operator=(const PrinterSink&) = delete;

  // NotReady when the bytes could not be written: the file cannot be opened for
  // appending, the command cannot be started, stops reading or ends with a failure.
  PrinterStatus Print(const std::string& bytes);

  // Ready when the file can be appended to (or created) or the command's program is an
  // executable on PATH or at its path.
  PrinterStatus Ready() const;

  std::filesystem::path FilePath() const { return directory_ / kPrinterFileName; }

 private:
  PrinterStatus PrintToFile(const std::string& bytes);
  PrinterStatus PrintToCommand(const std::string& bytes);
  bool StartJob();
  bool FinishJob();  // true when the command ended with status 0

  std::filesystem::path directory_;
  std::string command_;
  pid_t job_ = -1;
  int jobInput_ = -1;
};

}  // namespace gs
