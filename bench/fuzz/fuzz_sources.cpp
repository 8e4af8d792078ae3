// Fuzzes the data tool's readers of a season's sources: the first byte of an input picks
// one of the sample's sources in name order (the CSV tables, the help topics, the opening
// screen), the rest replaces it in a copy of the sample sources. Sources that read and validate
// without an error must build into data files that check clean.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "datatool/Commands.h"
#include "datatool/SeasonBuild.h"
#include "datatool/Sources.h"

namespace {

namespace fs = std::filesystem;
using namespace gs::datatool;

struct Folders {
  ~Folders() {
    std::error_code ignored;
    fs::remove_all(sources.parent_path(), ignored);
  }
  fs::path sources, out;
  std::vector<std::string> names;  // every source the sample has, in name order
};

const Folders& TheFolders() {
  static const Folders folders = [] {
    std::string pattern = (fs::temp_directory_path() / "gs-fuzz-sources-XXXXXX").string();
    gs::fuzz::Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    Folders f{fs::path(pattern) / "sources", fs::path(pattern) / "out", {}};
    fs::create_directories(f.sources);
    for (const auto& entry : fs::directory_iterator(gs::fuzz::SourceFolder())) {
      const std::string name = entry.path().filename().string();
      if (name == "README.md" || name == "CMakeLists.txt") continue;
      f.names.push_back(name);
      fs::copy_file(entry.path(), f.sources / name);
    }
    std::sort(f.names.begin(), f.names.end());
    return f;
  }();
  return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Folders& folders = TheFolders();
  const std::string& name = folders.names[data[0] % folders.names.size()];
  const std::string original = gs::fuzz::ReadBytes(gs::fuzz::SourceFolder() / name);
  gs::fuzz::WriteBytes(folders.sources / name, gs::fuzz::InputText(data + 1, size - 1));
  gs::Diagnostics diagnostics;
  std::optional<gs::SeasonData> season = ReadSources(folders.sources, diagnostics);
  if (season) ValidateSeason(*season, diagnostics);
  if (season && !diagnostics.HasErrors()) {
    std::ostringstream err;
    gs::fuzz::Require(BuildCommand(folders.sources, folders.out, err, true) == 0,
                      "sources that validate do not build into files that check clean");
  }
  gs::fuzz::WriteBytes(folders.sources / name, original);
  return 0;
}
