// Fuzzes the data tool's readers of a season's sources: the first byte of an input picks
// one of the sources (the CSV tables, the help topics, the opening screen), the rest
// replaces it in a copy of the sample sources. Sources that read and validate without an
// error must build into data files that check clean.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <sstream>

#include "FuzzInput.h"
#include "FuzzSeason.h"
#include "datatool/Commands.h"
#include "datatool/SeasonBuild.h"
#include "datatool/Sources.h"

namespace {

namespace fs = std::filesystem;
using namespace gs::datatool;

constexpr std::array<const char*, 9> kSources = {
    kTeamsSource,          kOpponentsSource, kHomeFieldSource, kWeeksSource,  kScheduleSource,
    kPreviousSeasonSource, kBowlsSource,     kHelpSource,      kOpeningSource};

struct Folders {
  ~Folders() {
    std::error_code ignored;
    fs::remove_all(sources.parent_path(), ignored);
  }
  fs::path sources, out;
};

const Folders& TheFolders() {
  static const Folders folders = [] {
    std::string pattern = (fs::temp_directory_path() / "gs-fuzz-sources-XXXXXX").string();
    gs::fuzz::Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    Folders f{fs::path(pattern) / "sources", fs::path(pattern) / "out"};
    fs::create_directories(f.sources);
    for (const char* name : kSources)
      fs::copy_file(gs::fuzz::SourceFolder() / name, f.sources / name);
    return f;
  }();
  return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Folders& folders = TheFolders();
  const char* name = kSources[data[0] % kSources.size()];
  const std::string original = gs::fuzz::ReadBytes(gs::fuzz::SourceFolder() / name);
  gs::fuzz::WriteBytes(folders.sources / name, gs::fuzz::InputText(data + 1, size - 1));
  Diagnostics diagnostics;
  std::optional<SeasonData> season = ReadSources(folders.sources, diagnostics);
  if (season) ValidateSeason(*season, diagnostics);
  if (season && !diagnostics.HasErrors()) {
    std::ostringstream err;
    gs::fuzz::Require(BuildCommand(folders.sources, folders.out, err, true) == 0,
                      "sources that validate do not build into files that check clean");
  }
  gs::fuzz::WriteBytes(folders.sources / name, original);
  return 0;
}
