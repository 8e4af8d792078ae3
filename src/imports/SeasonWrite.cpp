/*
 * Edits staged copies of a season folder's files. Working supplies the staging directory, copying
 * a file in when it is first asked for; the spread is then written there through GameDatabase or
 * straight into the record file. Several changes to one file therefore build on each other.
 */
#include "imports/SeasonWrite.h"

#include "core/RecordFile.h"
#include "database/GameDatabase.h"

namespace gs {

// directory_ is declared before staged_, so it is copied before the parameter is moved from.
SeasonFileSet::SeasonFileSet(std::filesystem::path directory, const SeasonFacts& facts,
                             StagingInterrupts& interrupts)
    : directory_(directory), facts_(facts), staged_(std::move(directory), interrupts) {}

std::filesystem::path SeasonFileSet::Working(const std::string& name) {
  if (!staged_.ok()) return {};
  // Only the first request copies; copying again would wipe out the changes already staged.
  if (copied_.insert(name).second) {
    // A file the folder lacks starts empty, as the program creates a missing one.
    std::error_code error;
    std::optional<std::string> contents = std::filesystem::exists(directory_ / name, error)
                                              ? ReadWholeFile(directory_ / name)
                                              : std::string();
    if (!contents || !staged_.Write(name, *contents)) {
      // Forgetting the name lets a later call try the copy again.
      copied_.erase(name);
      return {};
    }
  }
  return staged_.staging();
}

std::filesystem::path SeasonFileSet::Working(std::initializer_list<std::string> names) {
  std::filesystem::path staging;
  for (const std::string& name : names) {
    staging = Working(name);
    if (staging.empty()) return {};
  }
  return staging;
}

bool SeasonFileSet::WriteSpread(Season season, int week, int visitor, int home,
                                std::int16_t spread) {
  const std::filesystem::path staging = Working(LayoutOf(facts_, season).fileName);
  if (staging.empty()) return false;
  GameDatabase db(staging, facts_);
  // Every copy the season holds must take the spread: a copy left with the old one, or a
  // game with none at all, is a failed write.
  int copies = 0;
  // The game is looked up under each team, so copies is 2 when both hold it and 1 when only one
  // does; the number written must equal it.
  for (int team : {home, visitor})
    if (db.FindGameOfWeek(season, team, week)) ++copies;
  if (copies == 0) return false;
  if (season == Season::CurrentSeason)
    return db.WriteGameSpread(week, visitor, home, spread) == copies;
  RecordFile file;
  if (!file.Open(db.PathOf(season), RecordFile::Mode::ReadWrite)) return false;
  int written = 0;
  for (int team : {home, visitor}) {
    std::optional<int> slot = db.FindGameOfWeek(season, team, week);
    if (!slot) continue;
    GameRecord game = db.ReadGame(season, *slot);
    game.spread = spread;
    unsigned char bytes[kGameRecordLength];
    EncodeGame(game, bytes);
    written +=
        file.WriteRecord(db.SlotRecordNumber(season, *slot), bytes, kGameRecordLength) ? 1 : 0;
  }
  return written == copies;
}

bool SeasonFileSet::Stage(const std::string& name, std::string_view contents) {
  // Marked as copied so that a later Working keeps these contents and doesn't bring the folder's
  // file back over them.
  copied_.insert(name);
  return staged_.Write(name, contents);
}

}  // namespace gs
