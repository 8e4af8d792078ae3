#include "platform/PrinterSink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

PrinterSink::PrinterSink(std::filesystem::path directory, std::string command,
                         std::chrono::milliseconds timeout)
    : directory_(std::move(directory)), command_(std::move(command)), timeout_(timeout) {
  if (ProgramOf(command_).empty()) command_.clear();
}

PrinterSink::~PrinterSink() { FinishJob(Deadline()); }

PrinterStatus PrinterSink::Print(const std::string& bytes) {
  return command_.empty() ? PrintToFile(bytes) : PrintToCommand(bytes);
}

void PrinterSink::Abandon() {
  StopJob();
  jobBytes_.clear();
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

std::chrono::steady_clock::time_point PrinterSink::Deadline() const {
  return std::chrono::steady_clock::now() + timeout_;
}

PrinterStatus PrinterSink::PrintToCommand(const std::string& bytes) {
  const auto deadline = Deadline();
  // A job that failed before is sent whole again by a new run of the command.
  const bool ok = (job_ >= 0 || (StartJob() && SendToJob(jobBytes_, deadline))) &&
                  SendToJob(bytes, deadline) &&
                  (bytes.empty() || bytes.back() != '\f' || FinishJob(deadline));
  if (!ok) {
    StopJob();
    return PrinterStatus::NotReady;
  }
  if (job_ >= 0) {
    jobBytes_ += bytes;
  } else {
    jobBytes_.clear();  // the job has gone out
  }
  return PrinterStatus::Ready;
}

bool PrinterSink::StartJob() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // The command's own output would land on the program's screen. It runs in a process
  // group of its own, so that stopping it stops whatever it started too.
  job_ = StartChild({"/bin/sh", "-c", command_}, ChildFds{fds[0], -1, -1}, true);
  close(fds[0]);
  if (job_ < 0) {
    close(fds[1]);
    return false;
  }
  jobInput_ = fds[1];
  fcntl(jobInput_, F_SETFL, fcntl(jobInput_, F_GETFL) | O_NONBLOCK);
  return true;
}

namespace {

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

}  // namespace

bool PrinterSink::SendToJob(const std::string& bytes,
                            std::chrono::steady_clock::time_point deadline) {
  IgnoreBrokenPipe guard;  // a command that stops reading gives a failed write
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(jobInput_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return false;
    const int timeout = MillisecondsUntil(deadline);
    if (timeout == 0) return false;  // it has not taken the bytes in time
    pollfd writable{jobInput_, POLLOUT, 0};
    poll(&writable, 1, timeout);
  }
  // A command that has already ended with a failure fails the job now, not at its end.
  const std::optional<int> ended = PollChild(job_);
  if (ended && *ended != 0) {
    job_ = -1;
    return false;
  }
  return true;
}

bool PrinterSink::FinishJob(std::chrono::steady_clock::time_point deadline) {
  if (job_ < 0) return true;
  close(jobInput_);
  jobInput_ = -1;
  for (;;) {
    if (const std::optional<int> status = PollChild(job_)) {
      job_ = -1;
      return *status == 0;
    }
    if (MillisecondsUntil(deadline) == 0) {
      StopJob();
      return false;
    }
    usleep(5000);
  }
}

void PrinterSink::StopJob() {
  if (jobInput_ >= 0) close(jobInput_);
  jobInput_ = -1;
  if (job_ < 0) return;
  // Asked to end first; a command that does not within a moment is killed.
  kill(-job_, SIGTERM);
  for (int wait = 0; wait < 40 && !PollChild(job_); ++wait) usleep(5000);
  kill(-job_, SIGKILL);
  WaitChild(job_);
  job_ = -1;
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
