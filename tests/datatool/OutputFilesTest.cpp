#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <iostream>

#include "datatool/Backtest.h"
#include "datatool/Export.h"
#include "datatool/ImportFolder.h"

namespace gs::datatool {
namespace {

namespace fs = std::filesystem;
using testing::CommandRun;
using testing::ImportFolder;
using testing::RunCommand;

// What stands at a path, told well enough to see that nothing replaced it.
std::string Describe(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  switch (status.type()) {
    case fs::file_type::symlink:
      return "link to " + fs::read_symlink(path).string();
    case fs::file_type::fifo:
      return "fifo";
    case fs::file_type::character:
      return "device";
    case fs::file_type::directory:
      return "directory";
    case fs::file_type::regular:
      return "file: " + gs::test::ReadFile(path);
    default:
      return "other";
  }
}

// A character device to write over: one made at the path with the numbers of /dev/null
// when the test may make device nodes, else /dev/null itself when this process cannot
// change /dev (so even a faulty tool could not replace it) and the output may be named
// freely; none otherwise.
std::optional<fs::path> Device(const fs::path& at, bool anyName) {
  if (::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return at;
  if (anyName && ::access("/dev", W_OK) != 0) return fs::path("/dev/null");
  return std::nullopt;
}

struct Target {
  const char* kind;
  // Makes it at `at`, or somewhere else when any name will do; none when it cannot be made.
  std::function<std::optional<fs::path>(const fs::path& folder, const fs::path& at, bool anyName)>
      make;
  const char* word;  // as the refusal names it
};

// Every way an output could clobber what it should not.
const Target kTargets[] = {
    {"a FIFO",
     [](const fs::path&, const fs::path& at, bool) -> std::optional<fs::path> {
       if (::mkfifo(at.c_str(), 0644) != 0) return std::nullopt;
       return at;
     },
     "a FIFO"},
    {"a symbolic link to a file",
     [](const fs::path& folder, const fs::path& at, bool) -> std::optional<fs::path> {
       gs::test::WriteFile(folder / "precious.txt", "keep me");
       fs::create_symlink(folder / "precious.txt", at);
       return at;
     },
     "a symbolic link"},
    {"a dangling symbolic link",
     [](const fs::path& folder, const fs::path& at, bool) -> std::optional<fs::path> {
       fs::create_symlink(folder / "nowhere", at);
       return at;
     },
     "a symbolic link"},
    {"a character device",
     [](const fs::path&, const fs::path& at, bool anyName) { return Device(at, anyName); },
     "a character device"},
    {"a directory",
     [](const fs::path&, const fs::path& at, bool) -> std::optional<fs::path> {
       fs::create_directory(at);
       return at;
     },
     "a directory"},
};

// No staging folder is left behind in the output's folder.
bool NoStagingLeft(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".gridsage-data-")) return false;
  return true;
}

// backtest --svg, backtest --csv and export over each kind of target: refused with exit 1
// and a message, the target as it was, the other outputs not written either.
TEST(Outputs, OnlyARegularFileIsReplaced) {
  enum class Output { Svg, Csv, Export };
  const std::pair<Output, const char*> outputs[] = {
      {Output::Svg, "backtest --svg"}, {Output::Csv, "backtest --csv"}, {Output::Export, "export"}};
  for (const Target& target : kTargets) {
    for (const auto& [output, name] : outputs) {
      const std::string what = std::string(name) + " over " + target.kind;
      ImportFolder folder;
      const fs::path out = folder / "out";
      fs::create_directory(out);
      const std::string file = output == Output::Export ? "picks.csv" : "drawing";
      const std::optional<fs::path> at =
          target.make(folder.path(), out / file, output != Output::Export);
      if (!at) {
        std::cout << what << ": skipped, no device can be made here\n";
        continue;
      }
      const std::string before = Describe(*at);
      const std::string precious = Describe(folder / "precious.txt");
      const CommandRun run = RunCommand([&](std::ostream& o, std::ostream& err) {
        if (output == Output::Export) return ExportCommand(folder.path(), out, std::nullopt, err);
        BacktestOptions options;
        (output == Output::Svg ? options.svg : options.csv) = *at;
        return BacktestCommand(folder.path(), options, o, err);
      });
      EXPECT_EQ(run.status, 1) << what;
      EXPECT_EQ(run.err, at->string() + ": is " + target.word +
                             "; only a regular file is replaced, so nothing was written\n")
          << what;
      EXPECT_EQ(Describe(*at), before) << what;
      EXPECT_EQ(Describe(folder / "precious.txt"), precious) << what;
      EXPECT_FALSE(fs::exists(out / "bets.csv")) << what;  // all or nothing
      EXPECT_TRUE(NoStagingLeft(out)) << what;
    }
  }
}

// A regular file, and a name with nothing there, are written as before.
TEST(Outputs, ARegularFileIsReplacedWhole) {
  ImportFolder folder;
  gs::test::WriteFile(folder / "units.svg", "old drawing, longer than nothing at all");
  BacktestOptions options;
  options.svg = folder / "units.svg";
  options.csv = folder / "games.csv";
  const CommandRun run = RunCommand([&](std::ostream& out, std::ostream& err) {
    return BacktestCommand(folder.path(), options, out, err);
  });
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(gs::test::ReadFile(folder / "units.svg").rfind("<svg ", 0), 0u);
  EXPECT_EQ(gs::test::ReadFile(folder / "games.csv").rfind("week,", 0), 0u);
}

}  // namespace
}  // namespace gs::datatool
