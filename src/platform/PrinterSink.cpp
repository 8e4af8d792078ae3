/*
 * Sends print data either to the end of a file or through a pipe to a shell command that stays
 * running between calls. An empty command_ selects the file. On the command path the first Print
 * starts a job, later ones write to the same pipe, and a closing form feed, a failed write or the
 * destructor ends it. A negative job_ means that no job runs, and FinishJob then does nothing.
 */
#include "platform/PrinterSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/ChildProcess.h"

namespace gs {
namespace {

// write may take only part of the bytes, so the loop goes on from done. An interrupted call is
// repeated; a result of 0 counts as failure, so the loop cannot spin without progress.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A command that stops reading must give a failed write, not end the program.
class IgnoreBrokenPipe {
 public:
  IgnoreBrokenPipe() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~IgnoreBrokenPipe() { sigaction(SIGPIPE, &saved_, nullptr); }
  IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
  IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

 private:
  struct sigaction saved_ {};
};

// The first word of the command line, or empty when there are only blanks and tabs: "  lp -s"
// gives "lp".
std::string ProgramOf(const std::string& command) {
  const std::size_t begin = command.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  const std::size_t end = command.find_first_of(" \t", begin);
  return command.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace

PrinterSink::PrinterSink(std::filesystem::path directory, std::string command)
    : directory_(std::move(directory)), command_(std::move(command)) {
  // A command of blanks only counts as no command, so printing goes to the file.
  if (ProgramOf(command_).empty()) command_.clear();
}

PrinterSink::~PrinterSink() { FinishJob(); }

PrinterStatus PrinterSink::Print(const std::string& bytes) {
  return command_.empty() ? PrintToFile(bytes) : PrintToCommand(bytes);
}

PrinterStatus PrinterSink::PrintToFile(const std::string& bytes) {
  const int fd = open(FilePath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return PrinterStatus::NotReady;
  // A write that stops part way (a full disk) is taken back, so that the caller's retry
  // does not print the same line twice.
  struct stat before {};
  const bool sized = fstat(fd, &before) == 0;
  const bool written = WriteAll(fd, bytes);
  if (!written && sized) (void)ftruncate(fd, before.st_size);
  const bool closed = close(fd) == 0;
  return written && closed ? PrinterStatus::Ready : PrinterStatus::NotReady;
}

PrinterStatus PrinterSink::PrintToCommand(const std::string& bytes) {
  if (job_ < 0 && !StartJob()) return PrinterStatus::NotReady;
  bool ok;
  {
    // Set only after StartJob, because an ignored signal stays ignored across exec and the command
    // would inherit it.
    IgnoreBrokenPipe guard;
    ok = WriteAll(jobInput_, bytes);
  }
  if (!ok) {
    // Ending the job here lets the next Print start a fresh one.
    FinishJob();
    return PrinterStatus::NotReady;
  }
  if (!bytes.empty() && bytes.back() == '\f' && !FinishJob()) return PrinterStatus::NotReady;
  return PrinterStatus::Ready;
}

bool PrinterSink::StartJob() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // The command's own output would land on the program's screen.
  job_ = StartChild({"/bin/sh", "-c", command_}, ChildFds{fds[0], -1, -1});
  // While this process held the read end too, a command that quit would not make the write fail.
  close(fds[0]);
  if (job_ < 0) {
    close(fds[1]);
    return false;
  }
  jobInput_ = fds[1];
  return true;
}

bool PrinterSink::FinishJob() {
  if (job_ < 0) return true;
  // Closing comes before waiting: the command sees the end of its input only then, and one that
  // reads to the end would otherwise never exit.
  close(jobInput_);
  const int status = WaitChild(job_);
  job_ = -1;
  jobInput_ = -1;
  return status == 0;
}

PrinterStatus PrinterSink::Ready() const {
  if (!command_.empty())
    return FindsExecutable(ProgramOf(command_)) ? PrinterStatus::Ready : PrinterStatus::NotReady;
  const std::filesystem::path file = FilePath();
  std::error_code ec;
  const bool exists = std::filesystem::exists(file, ec);
  // A file that does not exist yet needs a writable directory to be created in.
  const std::filesystem::path probe = exists ? file : directory_;
  return access(probe.c_str(), W_OK) == 0 ? PrinterStatus::Ready : PrinterStatus::NotReady;
}

}  // namespace gs
