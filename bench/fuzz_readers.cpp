// libFuzzer target over everything that reads the season's files: the team directory, the
// game database of both seasons, the data tool's check and dump readers, and the source
// parsers. The first byte of an input picks what the rest replaces: one of the six data
// files of a well-formed season (built from data/ at start) or the text of a source.
// Besides the sanitizers it checks that no operation reaches outside the layout: every
// slot handed out lies in the season's slots, and no write grows or shrinks a file.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/SeasonFiles.h"
#include "database/GameDatabase.h"
#include "database/TeamDirectory.h"
#include "datatool/Check.h"
#include "datatool/Commands.h"
#include "datatool/Csv.h"
#include "datatool/DataFilesRead.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"

namespace {

namespace fs = std::filesystem;
using namespace gs;
using namespace gs::datatool;

// The position here is the selector taken from an input's first byte, and the seeds are written
// with it. The schedule must stay at 0, because that is the kind after which WriteSome runs.
const std::array<const char*, 6> kFiles = {kScheduleFileName,  kStatsFileName,
                                           kTeamsFileName,     kHelpTextFileName,
                                           kHelpIndexFileName, kOpeningScreenFileName};
fs::path gWork;
std::array<std::string, kFiles.size()> gBase;
// The index of the file that the last input replaced; kFiles.size() means none yet.
std::size_t gReplaced = kFiles.size();

void Require(bool condition, const char* what) {
  if (!condition) {
    std::cerr << "fuzz_readers: " << what << "\n";
    std::abort();
  }
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Slot 0 is let through as the answer for no game.
void RequireSlot(Season season, int slot) {
  Require(slot == 0 || (slot >= 1 && slot <= LayoutOf(season).maxSlots), "slot outside the layout");
}

// Reads the whole season whichever file was replaced, so that a bad value in one file also meets
// the readers that combine it with others.
void ReadEverything() {
  const TeamDirectory teams = LoadTeamDirectory(gWork / kTeamsFileName);
  for (int id = -2; id <= 142; ++id)
    Require(TeamNameOf(teams, id).size() == 14, "name not 14 characters");
  (void)ReadConferenceCodes(gWork / kTeamsFileName);
  const TeamIndex index = LoadTeamIndex(gWork / kScheduleFileName);
  (void)LoadWeekDates(gWork / kScheduleFileName);
  (void)LoadWeekDates(gWork / kStatsFileName, Season::PreviousSeason);

  GameDatabase db(gWork);
  for (Season season : {Season::CurrentSeason, Season::PreviousSeason}) {
    db.Open(season);
    // Starts below the first team and goes past the last, as lookups must keep to the layout for
    // bad numbers too.
    for (int t = -1; t <= 82; ++t) {
      const SlotRange range = db.ReadTeamSlots(season, t);
      Require(range.count >= 0 && range.count <= kMaxTeamGames, "game count outside 0..15");
      if (range.count > 0) {
        RequireSlot(season, range.first);
        // Both ends of the range are checked: first 20 and count 11 end at slot 30.
        RequireSlot(season, range.first + range.count - 1);
      }
      if (season == Season::CurrentSeason)
        Require(TeamSlots(index, t, season) == range, "index tables disagree");
      // Takes in the numbers just outside the team's games: with 11 games, 0 and 12 are asked for
      // as well as 1 and 11.
      for (int k : {-1, 0, 1, range.count, range.count + 1, 16}) {
        const int slot = db.TeamSlot(season, t, k);
        RequireSlot(season, slot);
        (void)IsEntered(db.ReadGame(season, slot));
      }
      for (int w : {-1, 0, 1, 8, 15, 16}) {
        if (std::optional<int> slot = db.FindGameOfWeek(season, t, w)) RequireSlot(season, *slot);
      }
    }
    for (int w = -1; w <= 17; ++w) (void)db.ReadWeekDate(season, w);
  }
  for (int t = -1; t <= 82; ++t) (void)db.ReadHomeAdvantage(t);
  for (int b = -1; b <= 18; ++b) {
    Require(db.ReadBowlName(b).size() <= 12, "bowl name too long");
    (void)db.ReadBowlGame(b);
  }
  db.Close();

  // What the check reports is dropped, since a replaced file may well be malformed; the two calls
  // just have to return.
  Diagnostics diagnostics;
  CheckDataFiles(gWork, diagnostics);
  (void)ReadDataFiles(gWork, diagnostics);
}

// Writes that the program makes, aimed by the input; none may change a file's size.
void WriteSome(const std::uint8_t* data, std::size_t size) {
  // Measured on the file as the input left it, which can be shorter or longer than a built
  // schedule.
  const auto before = fs::file_size(gWork / kScheduleFileName);
  GameDatabase db(gWork);
  GameRecord game;
  game.week = 1;
  // Reads a byte as signed and multiplies it by 8, so slots from -1024 to 1016 can be aimed at;
  // byte 0xFF gives -8. Past the end of the input it gives 0.
  auto pick = [&](std::size_t i) {
    return i < size ? static_cast<int>(static_cast<std::int8_t>(data[i])) * 8 : 0;
  };
  // Counting starts at 1 because data[0] is the selector. The calls below divide by 8 to get the
  // plain byte back, -128 to 127, for their smaller ranges.
  db.WriteGame(pick(1), game);
  db.WriteHomeAdvantage(pick(2) / 8, 5);
  db.WriteBowlGame(pick(3) / 8, game);
  db.WriteGameSpread(pick(4) / 8, pick(5) / 8, pick(6) / 8, 1000);
  Require(fs::file_size(gWork / kScheduleFileName) == before, "a write changed the file's size");
}

// Kinds 6, 7 and 8 arrive here and give 0, 1 and 2 by the remainder: CSV, help and opening screen.
// No season file is touched.
void ParseSource(std::uint8_t kind, std::string_view text) {
  Diagnostics d;
  switch (kind % 3) {
    case 0:
      (void)ParseCsv(text, "fuzz.csv", d);
      break;
    case 1:
      // Text that does not parse ends here. Topics that do parse must survive being built into the
      // two help files and read back unchanged.
      if (auto topics = ParseHelpSource(text, "help.txt", d)) {
        HelpFiles files = BuildHelpFiles(*topics);
        Require(ReadHelpFiles(std::string(files.text.begin(), files.text.end()),
                              std::string(files.index.begin(), files.index.end())) == *topics,
                "help topics do not read back");
      }
      break;
    default:
      if (auto screen = ParseOpeningSource(text, "opening.txt", d)) {
        // The same round trip for the screen: the built image must read back equal to what was
        // parsed.
        Bytes image = BuildOpeningImage(*screen);
        Require(ReadOpeningImage(std::string(image.begin(), image.end())) == *screen,
                "opening screen does not read back");
      }
      break;
  }
}

}  // namespace

// libFuzzer calls this once before the first input, so gWork and gBase are filled by the time an
// input is run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* sources = std::getenv("GS_FUZZ_SOURCES");
  Require(sources != nullptr, "set GS_FUZZ_SOURCES to the data/ source folder");
  std::string pattern = (fs::temp_directory_path() / "gs-fuzz-XXXXXX").string();
  Require(::mkdtemp(pattern.data()) != nullptr, "no temporary directory");
  gWork = pattern;
  std::ostringstream err;
  Require(BuildCommand(sources, gWork, err) == 0, "the sample season does not build");
  // Taken before any input can change a file; these bytes are what later inputs restore from.
  for (std::size_t i = 0; i < kFiles.size(); ++i) gBase[i] = ReadFile(gWork / kFiles[i]);
  // Seeds: each data file whole, and each source as it ships.
  if (const char* corpus = std::getenv("GS_FUZZ_CORPUS"); corpus && fs::is_empty(corpus)) {
    // The leading byte is the file's index, so a seed run as an input puts the same file back
    // whole: the seed of kFiles[2] starts with byte 2.
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
      WriteFile(fs::path(corpus) / ("seed-" + std::string(kFiles[i])),
                std::string(1, static_cast<char>(i)) + gBase[i]);
    }
    // 6, 7 and 8 are the kinds that ParseSource handles, matched here to a source of the same
    // format.
    const std::pair<int, const char*> texts[] = {
        {6, "teams.csv"}, {7, "help.txt"}, {8, "opening.txt"}};
    for (const auto& [kind, name] : texts) {
      WriteFile(fs::path(corpus) / ("seed-" + std::string(name)),
                std::string(1, static_cast<char>(kind)) + ReadFile(fs::path(sources) / name));
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Folds the first byte into nine kinds, 0 to 5 for data files and 6 to 8 for sources: byte 15
  // gives 6.
  const std::uint8_t kind = data[0] % 9;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (kind >= kFiles.size()) {
    ParseSource(kind, rest);
    return 0;
  }
  // Undoes the previous replacement first, so that one file at a time differs from the built
  // season. Source inputs return above and leave gReplaced as it is.
  if (gReplaced < kFiles.size()) WriteFile(gWork / kFiles[gReplaced], gBase[gReplaced]);
  gReplaced = kind;
  WriteFile(gWork / kFiles[kind], rest);
  ReadEverything();
  // Runs after the reads, so they see the input as given. The schedule is then the replaced file,
  // so what is written into it goes when the next data file input restores it.
  if (kind == 0) WriteSome(data, size);
  return 0;
}
