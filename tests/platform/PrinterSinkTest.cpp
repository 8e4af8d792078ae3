#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>

#include "platform/ChildProcess.h"
#include "platform/PrinterSink.h"
#include "support/Screen.h"

namespace gs {
namespace {

using test::ReadFile;
using test::TempDir;

TEST(PrinterSink, AppendsToPrinterTxtInTheDirectory) {
  TempDir dir;
  PrinterSink sink(dir.path(), "");
  EXPECT_EQ(sink.Ready(), PrinterStatus::Ready);
  EXPECT_FALSE(std::filesystem::exists(dir / "PRINTER.TXT"));  // asking creates nothing
  // The text is checked while this sink still exists, so Print must have written it out by the
  // time it returns.
  EXPECT_EQ(sink.Print("Week 1\r\n"), PrinterStatus::Ready);
  EXPECT_EQ(sink.Print("\r\nline\r\n\f"), PrinterStatus::Ready);
  EXPECT_EQ(ReadFile(dir / "PRINTER.TXT"), "Week 1\r\n\r\nline\r\n\f");

  PrinterSink later(dir.path(), "");
  EXPECT_EQ(later.Print("more"), PrinterStatus::Ready);
  EXPECT_EQ(ReadFile(dir / "PRINTER.TXT"), "Week 1\r\n\r\nline\r\n\fmore");
}

// A folder cannot be opened for writing even by root, whom permission bits would not stop.
TEST(PrinterSink, AFileThatCannotBeWrittenIsNotReady) {
  TempDir dir;
  std::filesystem::create_directory(dir / "PRINTER.TXT");  // a folder in the file's place
  PrinterSink sink(dir.path(), "");
  EXPECT_EQ(sink.Print("x"), PrinterStatus::NotReady);

  PrinterSink missing(dir / "no such folder", "");
  EXPECT_EQ(missing.Ready(), PrinterStatus::NotReady);
  EXPECT_EQ(missing.Print("x"), PrinterStatus::NotReady);
}

TEST(PrinterSink, AWriteThatStopsPartWayLeavesTheFileAsItWas) {
  test::TempDir dir;
  PrinterSink sink(dir.path(), "");
  ASSERT_EQ(sink.Print("first line\r\n"), PrinterStatus::Ready);
  // A file size limit stands in for a full disk: the write stops after a few bytes.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
  auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The first line takes 12 bytes, so 8 more fit before the limit and must be removed again. Only
  // the soft limit is lowered, since an unprivileged process could not raise the hard one back.
  small.rlim_cur = 20;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const PrinterStatus status = sink.Print("a second line that does not fit\r\n");
  // Restored before the checks because the limit holds for the whole process, and ahead of the
  // signal handler so that no write meets the limit with the default action.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(status, PrinterStatus::NotReady);
  EXPECT_EQ(test::ReadFile(dir / "PRINTER.TXT"), "first line\r\n");
}

TEST(PrinterSink, PipesAReportToTheCommandAsOneJob) {
  TempDir dir;
  const std::string out = (dir / "spool").string();
  {
    // Each run of the command appends a marker, so the test sees how many jobs ran.
    PrinterSink sink(dir.path(), "cat >> '" + out + "'; echo '<end>' >> '" + out + "'");
    EXPECT_EQ(sink.Ready(), PrinterStatus::Ready);
    EXPECT_EQ(sink.Print("first line\r\n"), PrinterStatus::Ready);
    EXPECT_EQ(sink.Print("last line\r\n\f"), PrinterStatus::Ready);
    // The form feed makes Print wait for the command, so its output is complete here. A single
    // marker also shows that Ready ran no job.
    EXPECT_EQ(ReadFile(out), "first line\r\nlast line\r\n\f<end>\n");
    EXPECT_EQ(sink.Print("second report\r\n"), PrinterStatus::Ready);
  }  // the unfinished job ends with the sink
  EXPECT_EQ(ReadFile(out), "first line\r\nlast line\r\n\f<end>\nsecond report\r\n<end>\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "PRINTER.TXT"));
}

TEST(PrinterSink, ACommandThatFailsIsNotReady) {
  TempDir dir;
  PrinterSink failing(dir.path(), "cat > /dev/null; exit 3");
  EXPECT_EQ(failing.Ready(), PrinterStatus::Ready);
  // The exit status is known only once the job ends, so the report needs its form feed for the
  // failure to show.
  EXPECT_EQ(failing.Print("report\f"), PrinterStatus::NotReady);

  PrinterSink deaf(dir.path(), "exit 0");  // reads nothing: the write breaks or succeeds
  const std::string big(1 << 20, 'x');     // more than a pipe holds
  // The command exits with 0, so the failure has to come from the broken write. The test process
  // must also outlive the SIGPIPE that such a write can raise.
  EXPECT_EQ(deaf.Print(big + "\f"), PrinterStatus::NotReady);
}

// A command that never takes the report is stopped after the time-out (shortened here) and
// the report is not ready, whether its input fills up or it just never ends.
TEST(PrinterSink, ACommandThatDoesNotTakeTheReportInTimeIsStopped) {
  TempDir dir;
  const std::string started = (dir / "started").string();
  for (const std::string& report : {std::string("line\r\n\f"), std::string(1 << 20, 'x') + "\f"}) {
    std::filesystem::remove(started);
    PrinterSink sleeper(dir.path(), "echo $$ > '" + started + "'; exec sleep 60",
                        std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sleeper.Print(report), PrinterStatus::NotReady) << report.size() << " bytes";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_TRUE(std::filesystem::exists(started));
    const int pid = std::stoi(ReadFile(started));
    EXPECT_NE(kill(pid, 0), 0) << "the command was left running";
  }
  EXPECT_EQ(PrinterSink::kCommandTimeout, std::chrono::seconds(10));
}

// A job that the command fails is sent whole again by the retry, from its first line, and
// only a run that takes all of it and ends with status 0 prints it. A job given up is not
// sent again with the next one.
TEST(PrinterSink, ARetryResendsTheWholeJobSinceTheLastFormFeed) {
  TempDir dir;
  const std::string out = (dir / "spool").string(), fail = (dir / "fail").string();
  // Each run appends what it took and a marker, and fails while the file "fail" is there.
  PrinterSink sink(dir.path(),
                   "cat >> '" + out + "'; echo '<end>' >> '" + out + "'; ! [ -f '" + fail + "' ]");
  test::WriteFile(fail, "");
  EXPECT_EQ(sink.Print("first line\r\n"), PrinterStatus::Ready);
  EXPECT_EQ(sink.Print("second line\r\n"), PrinterStatus::Ready);
  EXPECT_EQ(sink.Print("last\r\n\f"), PrinterStatus::NotReady);
  std::filesystem::remove(fail);
  EXPECT_EQ(sink.Print("last\r\n\f"), PrinterStatus::Ready);
  const std::string job = "first line\r\nsecond line\r\nlast\r\n\f<end>\n";
  EXPECT_EQ(ReadFile(out), job + job);

  test::WriteFile(fail, "");
  EXPECT_EQ(sink.Print("abandoned\r\n\f"), PrinterStatus::NotReady);
  sink.Abandon();
  std::filesystem::remove(fail);
  EXPECT_EQ(sink.Print("next\r\n\f"), PrinterStatus::Ready);
  EXPECT_EQ(ReadFile(out), job + job + "abandoned\r\n\f<end>\nnext\r\n\f<end>\n");
}

// Just the first word of the command counts: a bare name is searched for on the path, one with a
// slash is taken as it stands.
TEST(PrinterSink, ReadinessOfACommandIsWhetherItsProgramExists) {
  TempDir dir;
  EXPECT_EQ(PrinterSink(dir.path(), "sh -c true").Ready(), PrinterStatus::Ready);
  EXPECT_EQ(PrinterSink(dir.path(), "/bin/sh").Ready(), PrinterStatus::Ready);
  EXPECT_EQ(PrinterSink(dir.path(), "no-such-printer-program -d lp").Ready(),
            PrinterStatus::NotReady);
  EXPECT_EQ(PrinterSink(dir.path(), "/no/such/lp").Ready(), PrinterStatus::NotReady);
  // A command of blanks only is no command: the file is used.
  PrinterSink blank(dir.path(), "   ");
  EXPECT_EQ(blank.Print("x"), PrinterStatus::Ready);
  EXPECT_EQ(ReadFile(dir / "PRINTER.TXT"), "x");
}

TEST(ChildProcess, StartsWaitsAndReportsWhatCouldNotStart) {
  TempDir dir;
  const std::string marker = (dir / "ran").string();
  const pid_t child = StartChild({"sh", "-c", "echo ok > '" + marker + "'; exit 5"}, ChildFds{});
  ASSERT_GE(child, 0);
  EXPECT_EQ(WaitChild(child), 5);
  EXPECT_EQ(ReadFile(marker), "ok\n");
  // A program that cannot be run is reported by StartChild itself, not later as an exit status.
  EXPECT_EQ(StartChild({"/no/such/program"}, ChildFds{}), -1);
  EXPECT_EQ(StartChild({}, ChildFds{}), -1);
}

// Ignored signals stay ignored across exec, while handlers are reset, so StartChild has to restore
// the defaults itself.
TEST(ChildProcess, StartsWithTheSignalsTheProgramIgnoresAtTheirDefault) {
  // The terminal backend ignores these; the user's shell and the printer must not.
  for (int sig : {SIGXFSZ, SIGINT, SIGQUIT}) {
    struct sigaction ignore {
    }, saved{};
    ignore.sa_handler = SIG_IGN;
    sigaction(sig, &ignore, &saved);
    TempDir dir;
    const std::string status = (dir / "status").string();
    const pid_t child =
        StartChild({"sh", "-c", "cat /proc/self/status > '" + status + "'"}, ChildFds{});
    // Put back before the assertions, which would otherwise leave the signal ignored for later
    // tests when they fail.
    sigaction(sig, &saved, nullptr);
    ASSERT_GE(child, 0);
    ASSERT_EQ(WaitChild(child), 0);
    const std::string text = ReadFile(status);
    const std::size_t at = text.find("SigIgn:");
    ASSERT_NE(at, std::string::npos);
    // Skips the 7 characters of the label and reads the mask as hexadecimal. Signal n is bit n -
    // 1, so SIGINT, which is 2, would show as 0x2.
    const unsigned long long ignored = std::stoull(text.substr(at + 7), nullptr, 16);
    EXPECT_EQ(ignored & (1ULL << (sig - 1)), 0u) << "signal " << sig << " ignored in the child";
  }
}

TEST(ChildProcess, FindsExecutablesOnThePathOrAtAPath) {
  TempDir dir;
  test::WriteFile(dir / "script", "#!/bin/sh\n");
  EXPECT_FALSE(FindsExecutable((dir / "script").string()));  // not executable yet
  chmod((dir / "script").c_str(), 0755);
  EXPECT_TRUE(FindsExecutable((dir / "script").string()));
  EXPECT_TRUE(FindsExecutable("sh"));
  EXPECT_FALSE(FindsExecutable("no-such-program-anywhere"));
  // Folders usually have execute bits too, so testing those bits alone would accept this one.
  EXPECT_FALSE(FindsExecutable(dir.path().string()));  // a folder
  EXPECT_FALSE(FindsExecutable(""));
}

}  // namespace
}  // namespace gs
