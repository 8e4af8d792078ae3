// Where printed reports go: appended to PRINTER.TXT in the working directory, or piped to
// a user-named command (for example "lp"). One run of the command takes everything up to
// and including a form feed, the end of a report, so that a report is one print job; the
// job has gone out when the command has taken all of it and ended with status 0.
//
// A command that fails a job (ends with another status, stops reading, or does not take
// the bytes and end within the time-out) is stopped, and what it was sent is NotReady. The
// sink keeps the bytes of the job since the last form feed, so that the next Print (the
// caller's retry) starts a new run of the command with the whole job again; Abandon drops
// them when the caller gives the job up.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "console/Terminal.h"
#include "core/SeasonFiles.h"

namespace gs {

class PrinterSink {
 public:
  // How long a command has to take what it is sent, and at a form feed to end.
  static constexpr std::chrono::milliseconds kCommandTimeout{10000};

  // command empty: the file PRINTER.TXT in directory; else a shell command line.
  PrinterSink(std::filesystem::path directory, std::string command,
              std::chrono::milliseconds timeout = kCommandTimeout);
  ~PrinterSink();
  PrinterSink(const PrinterSink&) = delete;
  PrinterSink& operator=(const PrinterSink&) = delete;

  // NotReady when the bytes could not be written: the file cannot be opened for
  // appending, the command cannot be started, stops reading or ends with a failure.
  PrinterStatus Print(const std::string& bytes);
  // Gives up the unfinished job: the bytes kept for its retry are dropped.
  void Abandon();

  // Ready when the file can be appended to (or created) or the command's program is an
  // executable on PATH or at its path.
  PrinterStatus Ready() const;

  std::filesystem::path FilePath() const { return directory_ / kPrinterFileName; }

 private:
  PrinterStatus PrintToFile(const std::string& bytes);
  PrinterStatus PrintToCommand(const std::string& bytes);
  bool StartJob();
  // Sends bytes to the running command before the deadline; false when it did not take
  // them or has ended with a failure.
  bool SendToJob(const std::string& bytes, std::chrono::steady_clock::time_point deadline);
  // Ends the command's input and waits for it until the deadline: true when it ended with
  // status 0; one that has not ended by then is stopped.
  bool FinishJob(std::chrono::steady_clock::time_point deadline);
  void StopJob();  // stops the command and waits for it
  std::chrono::steady_clock::time_point Deadline() const;

  std::filesystem::path directory_;
  std::string command_;
  std::chrono::milliseconds timeout_;
  pid_t job_ = -1;
  int jobInput_ = -1;
  std::string jobBytes_;  // what the running job (or the failed one) has taken so far
};

}  // namespace gs
