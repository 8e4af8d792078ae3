/*
 * Keeps one built season for the whole process and lets an input take the place of one file in it.
 * The bytes of the built files are held in memory, so a later input can put back what an earlier
 * one replaced without building again. The readers then go over the folder with numbers on both
 * sides of the valid ranges and pass what they get to Require, which aborts on a broken rule.
 * RunSeasonFileInput ties this together: replace, read, perhaps run the data tool and the program,
 * then compare file sizes.
 */
#include "FuzzSeason.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "FuzzInput.h"
#include "app/App.h"
#include "core/HelpFiles.h"
#include "core/OpeningImage.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "database/GameDatabase.h"
#include "database/TeamDirectory.h"
#include "datatool/Check.h"
#include "datatool/Commands.h"
#include "datatool/DataFilesRead.h"
#include "platform/HeadlessTerminal.h"
#include "tools/HelpIndex.h"
#include "tools/HelpViewer.h"

namespace gs::fuzz {

namespace fs = std::filesystem;

namespace {

// Hides the enumeration gs::Season within this namespace, which is why the code below writes
// gs::Season in full. The destructor removes the parent of folder, the temporary folder itself,
// and so also what a target puts beside the season. It ignores file errors, since a destructor
// must not throw.
struct Season {
  ~Season() {
    std::error_code ignored;
    fs::remove_all(folder.parent_path(), ignored);
  }
  fs::path folder;
  SeasonFacts facts;
  std::map<std::string, std::string> original;  // the files as built
  std::string replaced;                         // the file the last input replaced
};

// The first call builds the season and later calls return the same object, so folder, facts and
// original stay those of the build while replaced follows the inputs.
Season& TheSeason() {
  static Season season = [] {
    Season s;
    std::string pattern = (fs::temp_directory_path() / "gs-fuzz-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in pattern, so the path is valid only
    // after this call.
    Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    s.folder = fs::path(pattern) / "season";
    std::ostringstream err;
    Require(datatool::BuildCommand(SourceFolder(), s.folder, err) == 0,
            "the sample season does not build");
    const SeasonFound found = FindSeason(s.folder);
    Require(found.Found(), "the built season is not found in its folder");
    s.facts = found.facts;
    for (const auto& entry : fs::directory_iterator(s.folder))
      s.original[entry.path().filename().string()] = ReadBytes(entry.path());
    return s;
  }();
  return season;
}

// Slot 0 stands for no game and is accepted beside the layout's own slots.
void RequireSlot(const SeasonLayout& layout, int slot) {
  Require(slot == 0 || layout.IsSlot(slot), "a slot outside the layout");
}

// Takes the facts as a parameter because ReadSeasonFactsFile passes those the input describes, not
// those of the built season. Teams, games, weeks and bowls are asked for from -1 to past their
// last number, so the database must cope with numbers that do not exist.
void ReadGameDatabase(const fs::path& dir, const SeasonFacts& facts) {
  const SeasonFileNames names = FileNamesOf(facts);
  const TeamIndex index = LoadTeamIndex(dir / names.schedule, facts);
  (void)LoadWeekDates(dir / names.schedule, gs::Season::CurrentSeason, facts);
  (void)LoadWeekDates(dir / names.stats, gs::Season::PreviousSeason, facts);
  GameDatabase db(dir, facts);
  const int lastTeam = facts.trackedTeams + 2, lastWeek = facts.BowlWeek() + 1;
  for (gs::Season season : {gs::Season::CurrentSeason, gs::Season::PreviousSeason}) {
    const SeasonLayout& layout = db.Layout(season);
    db.Open(season);
    for (int t = -1; t <= lastTeam; ++t) {
      const SlotRange range = db.ReadTeamSlots(season, t);
      Require(range.count >= 0 && range.count <= facts.MaxTeamGames(), "a game count outside 0..W");
      // An empty range has no first slot to check. For a first slot of 10 and a count of 3, slots
      // 10 and 12 are checked.
      if (range.count > 0) {
        RequireSlot(layout, range.first);
        RequireSlot(layout, range.first + range.count - 1);
      }
      // The index was loaded from the schedule file, so it can be compared for the current season
      // only.
      if (season == gs::Season::CurrentSeason)
        Require(TeamSlots(index, t, layout) == range, "the two index readers disagree");
      for (int k : {-1, 0, 1, range.count, range.count + 1, lastWeek}) {
        const int slot = db.TeamSlot(season, t, k);
        RequireSlot(layout, slot);
        (void)IsEntered(db.ReadGame(season, slot));
        if (season == gs::Season::CurrentSeason) (void)db.ReadNeutralSite(slot);
      }
      for (int w : {-1, 0, 1, 8, lastWeek - 2, lastWeek - 1, lastWeek})
        if (std::optional<int> slot = db.FindGameOfWeek(season, t, w)) RequireSlot(layout, *slot);
    }
    for (int w = -1; w <= lastWeek; ++w) (void)db.ReadWeekDate(season, w);
  }
  for (int t = -1; t <= lastTeam; ++t) (void)db.ReadHomeAdvantage(t);
  for (int b = -1; b <= facts.postseasonGames + 1; ++b) {
    Require(db.ReadBowlName(b).size() <= 12, "a bowl name longer than 12");
    (void)db.ReadBowlGame(b);
    (void)db.ReadBowlNeutralSite(b);
  }
  db.Close();
}

void ReadTeamDirectory(const fs::path& dir, const SeasonFacts& facts) {
  const std::string name = FileNamesOf(facts).teams;
  const TeamDirectory teams = LoadTeamDirectory(dir / name, facts);
  for (int id = -2; id <= facts.LastTeamId() + 2; ++id)
    Require(TeamNameOf(teams, id).size() == kTeamNameLength, "a name not 14 characters");
  (void)ReadConferenceCodes(dir / name, facts);
}

}  // namespace

fs::path SourceFolder() {
  if (const char* sources = std::getenv("GS_FUZZ_SOURCES")) return sources;
  return GS_FUZZ_DEFAULT_SOURCES;
}

const fs::path& SeasonFolder() { return TheSeason().folder; }

const SeasonFacts& FuzzFacts() { return TheSeason().facts; }

// The message goes out before the abort, which runs no destructors, so the temporary folder stays
// on disk after a failure.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::cerr << "fuzz: " << what << "\n";
  std::abort();
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Only a file of the build has bytes to put back; a replaced picks, bets or settings file is
// simply removed below.
void ReplaceSeasonFile(const std::string& name, std::string_view bytes) {
  Season& season = TheSeason();
  if (!season.replaced.empty() && season.original.count(season.replaced))
    WriteBytes(season.folder / season.replaced, season.original[season.replaced]);
  const SeasonFileNames names = FileNamesOf(season.facts);
  // Must come before the new bytes are written, as name may itself be one of these three files.
  for (const std::string& created : {std::string(kConfigFileName), names.picks, names.bets})
    fs::remove(season.folder / created);
  season.replaced = name;
  WriteBytes(season.folder / name, bytes);
}

void RestoreSeason() {
  Season& season = TheSeason();
  for (const auto& entry : fs::directory_iterator(season.folder)) {
    const std::string name = entry.path().filename().string();
    if (!season.original.count(name)) fs::remove(entry.path());
  }
  for (const auto& [name, bytes] : season.original) WriteBytes(season.folder / name, bytes);
  // With no file marked as replaced, RequireSizesKept checks every built file again.
  season.replaced.clear();
}

void RequireSizesKept() {
  Season& season = TheSeason();
  for (const std::string& name : BuiltSeasonFiles(season.facts)) {
    // The input may have any length, so the replaced file cannot be held to its built size.
    if (name == season.replaced) continue;
    Require(fs::file_size(season.folder / name) == season.original[name].size(),
            "a write changed the size of a season file");
  }
}

void ReadTeamsFile() { ReadTeamDirectory(SeasonFolder(), FuzzFacts()); }

void ReadGameFiles() { ReadGameDatabase(SeasonFolder(), FuzzFacts()); }

void ReadSeasonFactsFile() {
  // Searches again instead of using FuzzFacts, which still holds the facts of the built season. A
  // refused input is a good outcome as long as it comes with a message.
  const SeasonFound found = FindSeason(SeasonFolder());
  Require(found.Found() || !found.message.empty(), "a season not found without a message");
  if (!found.Found()) return;
  // The limits are checked first because the readers below take their loop bounds from these
  // facts.
  Require(found.facts.trackedTeams <= kMaxTrackedTeams && found.facts.weeks <= kMaxWeeks &&
              found.facts.postseasonGames <= kMaxPostseasonGames &&
              found.facts.ConferenceCount() <= kMaxConferences,
          "facts beyond the limits");
  ReadTeamDirectory(SeasonFolder(), found.facts);
  ReadGameDatabase(SeasonFolder(), found.facts);
}

// Reads the index from bytes and through Files, then each topic by its stored offset and by its
// number, so both ways meet the same input.
void ReadHelpFiles() {
  const fs::path& dir = SeasonFolder();
  const std::string text = ReadBytes(dir / kHelpTextFileName);
  const HelpIndex index = ReadHelpIndex(ReadBytes(dir / kHelpIndexFileName));
  Files files(dir);
  const HelpIndex loaded = LoadHelpIndex(files);
  Require(loaded.size() == index.size(), "the two index readers disagree");
  for (const HelpIndexRecord& record : index) {
    const StoredTopic topic = ReadStoredTopic(text, record.offset);
    Require(topic.lines.size() <= static_cast<std::size_t>(kHelpLinesRead),
            "a topic of more than 85 lines");
    for (const std::string& line : topic.lines)
      Require(line.size() <= kHelpLineBuffer, "a help line longer than its buffer");
    const HelpTopicText shown = ReadHelpTopic(files, index, record.topic);
    Require(shown.m >= 1 && shown.m <= 86, "a topic end outside 1..86");
  }
}

void ReadOpeningFile() {
  const std::string image = ReadBytes(SeasonFolder() / kOpeningScreenFileName);
  // Each cell takes two bytes, so the limit is twice the number of cells.
  Require(OpeningCellBytes(image).size() <= 2 * static_cast<std::size_t>(kOpeningCells),
          "more cell bytes than the screen has");
  (void)ReadOpeningImage(image);
}

// Problems reported in diagnostics are expected for a damaged file and are not looked at; what
// counts is that the readers return.
void ReadAsDataTool() {
  Diagnostics diagnostics;
  datatool::CheckDataFiles(SeasonFolder(), diagnostics);
  (void)datatool::ReadDataFiles(SeasonFolder(), diagnostics);
}

// The keys are queued before Run, which takes them from the script. A script that runs out throws
// ScriptEnded and leaves status empty.
void RunProgram() {
  HeadlessTerminal term;
  Console con(term);
  App app(con, SeasonFolder());
  // Help, each pull-down in turn, and out through F10=Quit's confirmation.
  term.Extended(Key::F1).Press("\x1b");
  for (int k = 0; k < 7; ++k) term.Extended(Key::Right).Extended(Key::Down);
  term.Extended(Key::F10).Type("y");
  std::optional<int> status;
  try {
    status = app.Run("");
  } catch (const ScriptEnded&) {}
  // An empty status is accepted only while there is no settings file. When the input is that file
  // it is there from the start, so the run has to reach the exit.
  if (fs::exists(SeasonFolder() / kConfigFileName))
    Require(status.has_value(), "the program did not end through the exit sequence");
}

}  // namespace gs::fuzz

namespace gs::fuzz {

void RunSeasonFileInput(const std::string& name, std::string_view bytes, void (*readers)(),
                        bool allInputs) {
  ReplaceSeasonFile(name, bytes);
  readers();
  // The hash depends on the bytes alone, so an input that failed takes the same path when run
  // again. An empty input keeps the starting value, which leaves 5 by both 64 and 8, and so skips
  // the program, and the data tool too unless allInputs is set. A hash divisible by 64 is also
  // divisible by 8, so such an input gets both.
  std::uint32_t hash = 2166136261U;
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  if (allInputs || hash % 64 == 0) ReadAsDataTool();
  if (hash % 8 == 0) RunProgram();
  RequireSizesKept();
}

}  // namespace gs::fuzz
