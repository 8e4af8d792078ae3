// A season folder for the import tests: the small season's data files, an alias table and
// the fixture CSV files beside this header, with a snapshot of every file to show that a
// refused import changed nothing.
#pragma once

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "database/PickRecord.h"
#include "datatool/SeasonBuild.h"
#include "datatool/SmallSeason.h"
#include "support/LedgerRecords.h"
#include "support/Screen.h"

namespace gs::datatool::testing {

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

// "T1" is an alias of Team 1; "Twin" is an alias of both Team 1 and Team 2.
inline const char* const kFixtureAliases = "alias,school\nT1,Team 1\nTwin,Team 1\nTwin,Team 2\n";

// The program's pick of the visitor of a game, not yet scored.
inline PickRecord VisitorPick(int week, int visitor, int home, int spread) {
  return gs::test::MakePick(PickSide::Visitor, visitor, home, spread, 0, 0, week);
}

class ImportFolder {
 public:
  explicit ImportFolder(const SeasonData& data = SmallSeason()) {
    const DataImages images = BuildImages(data);
    for (const auto& [name, bytes] : NamedImages(images))
      gs::test::WriteFile(dir_ / name, std::string(bytes->begin(), bytes->end()));
    gs::test::WriteFile(dir_ / "ALIASES.CSV", kFixtureAliases);
  }

  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

  // Every file of the folder with its bytes.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      files[entry.path().filename().string()] = gs::test::ReadFile(entry.path());
    return files;
  }

 private:
  gs::test::TempDir dir_;
};

// The regular files of a folder with their bytes (a folder in it left out).
inline std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = gs::test::ReadFile(entry.path());
  return files;
}

// What a command printed and returned.
struct CommandRun {
  int status = 0;
  std::string out;
  std::string err;
};

template <typename Command>
CommandRun RunCommand(Command command) {
  std::ostringstream out, err;
  CommandRun run;
  run.status = command(out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace gs::datatool::testing
