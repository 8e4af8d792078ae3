// The data tool's writing commands on a season folder that another writer holds: refused
// with the holder named, nothing written; the same command goes through once it is free.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "core/SeasonLock.h"
#include "datatool/Commands.h"
#include "datatool/ImportFolder.h"
#include "datatool/LinesImport.h"
#include "datatool/ResultsImport.h"
#include "datatool/Sources.h"
#include "datatool/UpdateCommand.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::Fixture;
using testing::ImportFolder;
using testing::RunCommand;

// Runs each command that writes to a season folder twice on the same folder: first while a
// SeasonLock taken by the test holds it, then after that lock is released. Each entry pairs a
// label, printed when a check fails, with a closure that hides the commands' differing arguments
// behind one signature, so a single loop can drive them all. The last test covers the exception: a
// dry run of the results import goes through while the folder is held.
struct Writer {
  const char* what;
  std::function<int(const ImportFolder&, std::ostream&, std::ostream&)> run;
};

// The build closure copies the sources path because the closures are returned and outlive this
// function's parameter; the directory itself must still exist when they run.
std::vector<Writer> Writers(const std::filesystem::path& sources) {
  return {
      {"import results",
       [](const ImportFolder& folder, std::ostream& out, std::ostream& err) {
         return ImportResultsCommand(Fixture("results_camel_case.csv"), folder.path(), {}, out,
                                     err);
       }},
      {"import lines",
       [](const ImportFolder& folder, std::ostream& out, std::ostream& err) {
         return ImportLinesCommand(Fixture("lines_camel_case.csv"), folder.path(), {}, out, err);
       }},
      {"update",
       [](const ImportFolder& folder, std::ostream& out, std::ostream& err) {
         return UpdateCommand(folder.path(), {Fixture("lines_camel_case.csv")}, {}, out, err);
       }},
      {"build --force",
       [sources](const ImportFolder& folder, std::ostream&, std::ostream& err) {
         return BuildCommand(sources, folder.path(), err, true);
       }},
  };
}

TEST(SeasonWriter, AWritingCommandOnAHeldFolderNamesTheHolderAndWritesNothing) {
  gs::test::TempDir sources;
  Diagnostics written;
  ASSERT_TRUE(WriteSources(testing::SmallSeason(), sources.path(), SourceSet::All, written));
  for (const Writer& writer : Writers(sources.path())) {
    // A new folder for each writer, since the second run succeeds and changes the files; the next
    // command must not start from its results.
    ImportFolder folder;
    SeasonLock program = SeasonLock::Take(folder.path(), "gridsage");
    ASSERT_TRUE(program.taken());
    // Taken after the lock, so whatever locking itself puts in the folder is in both snapshots and
    // only the refused command could make them differ.
    const auto before = folder.Snapshot();
    const CommandRun refused = RunCommand(
        [&](std::ostream& out, std::ostream& err) { return writer.run(folder, out, err); });
    EXPECT_EQ(refused.status, 1) << writer.what;
    // The whole error text is compared, so a further message would fail the test too.
    EXPECT_EQ(refused.err, folder.path().string() + ": in use by " + program.holder() +
                               "; nothing was written\n")
        << writer.what;
    EXPECT_EQ(refused.out, "") << writer.what;
    EXPECT_EQ(folder.Snapshot(), before) << writer.what;

    program.Release();
    const CommandRun free = RunCommand(
        [&](std::ostream& out, std::ostream& err) { return writer.run(folder, out, err); });
    EXPECT_EQ(free.status, 0) << writer.what << free.err;
    // Neither the released lock nor the one a successful command may take leaves its file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / kSeasonLockFileName)) << writer.what;
  }
}

TEST(SeasonWriter, ADryRunReadsAHeldFolder) {
  ImportFolder folder;
  // This lock lives to the end of the test, so the import runs while the folder is held.
  SeasonLock program = SeasonLock::Take(folder.path(), "gridsage");
  ResultsImportOptions options;
  options.dryRun = true;
  const CommandRun run = RunCommand([&](std::ostream& out, std::ostream& err) {
    return ImportResultsCommand(Fixture("results_camel_case.csv"), folder.path(), options, out,
                                err);
  });
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("would enter week 3"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace gs::datatool
