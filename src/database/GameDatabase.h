// The game database: the season's SCHEDyyC.DAT (current season) and STATSppC.DAT (previous
// season), read and rewritten record by record in the layout of the season's geometry.
//
// Every operation opens the season's file, reads or writes the records it names and closes
// it again, unless the file has been opened with Open for a run of operations: a file held
// open is read once, as far as its layout goes, its reads are served from that copy, and
// its writes go to the file record by record and into the copy. Nothing
// read from a file is trusted: slots, weeks, bowls and teams outside the layout read as
// zero records and are never written, records past the end of a short file read as zeros,
// and no write grows a file. The previous season is never written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/RecordFile.h"
#include "database/GameRecord.h"
#include "database/SeasonLayout.h"

namespace gs {

class GameDatabase {
 public:
  // The files of the season are looked up in this directory (the program's working
  // directory); without facts, the 1996 season.
  explicit GameDatabase(std::filesystem::path directory = ".",
                        const SeasonFacts& facts = Season1996());

  const SeasonFacts& Facts() const { return facts_; }
  const SeasonLayout& Layout(Season season) const;

  // Keeps the season's file open until Close: read-write when it can be (current season
  // only), else read-only. false when the file cannot be opened.
  bool Open(Season season);
  // Keeps the season's file open for reading only until Close; writes are then refused.
  bool OpenForReading(Season season);
  void Close(Season season);
  void Close();
  bool IsOpen(Season season) const;
  // Whether the season's held file is no longer the one its name gives (see
  // RecordFile::Replaced): its writes are then refused.
  bool Replaced(Season season) const;

  std::filesystem::path PathOf(Season season) const;

  // TeamIndex(t), t = 1..T + 1, as stored (2-byte record t); 0 for t out of range.
  std::int16_t ReadTeamIndexEntry(Season season, int t) const;
  TeamIndex ReadTeamIndex(Season season) const;
  // The number of team t's games and the slot of its k-th game (k from 1; 0 when there is
  // no such game), from the index as TeamSlots cuts it to the layout.
  int TeamGameCount(Season season, int t) const;
  int TeamSlot(Season season, int t, int k) const;
  SlotRange ReadTeamSlots(Season season, int t) const;

  int SlotRecordNumber(Season season, int slot) const {
    return Layout(season).SlotRecordNumber(slot);
  }

  // The game of a slot; a zero record for a slot outside the layout.
  GameRecord ReadGame(Season season, int slot) const;
  // The game of a slot when the file holds all of its 24 bytes; none for a slot outside
  // the layout or past the end of a short file.
  std::optional<GameRecord> ReadStoredGame(Season season, int slot) const;
  // Rewrites one slot of the current season; false when refused or failed. Every write
  // here is flushed to the disk before it reports success.
  bool WriteGame(int slot, const GameRecord& game);

  // The slot of team t's game of week w: looks at the team's k-th slots for
  // k = min(w, count) down to 1 and gives the first whose week is w.
  std::optional<int> FindGameOfWeek(Season season, int t, int w) const;

  // Stores a spread into the current week's game of both teams, the home team's copy first:
  // each tracked team's game of the week (FindGameOfWeek) is read, given the spread and
  // rewritten. The number of copies written (0 to 2).
  int WriteGameSpread(int week, int visitor, int home, std::int16_t spread);

  // The YYMMDD number of week w (1..W); 0 for w out of range.
  std::int32_t ReadWeekDate(Season season, int w) const;
  WeekDateTable ReadWeekDates(Season season) const;

  // Home-field advantage of tracked team t in whole points (current season).
  std::int16_t ReadHomeAdvantage(int t) const;
  // Rewrites it; refused for t outside 1..T or a value outside 0..9.
  bool WriteHomeAdvantage(int t, int value);

  // The postseason game's name (b = 1..B) without trailing blanks; empty for b out of
  // range.
  std::string ReadBowlName(int b) const;
  GameRecord ReadBowlGame(int b) const;
  bool WriteBowlGame(int b, const GameRecord& game);

  // Whether the current season's game in a slot, or postseason game b, is played at a
  // neutral site; never for a season whose files have no site bytes, or outside the layout.
  bool ReadNeutralSite(int slot) const;
  bool ReadBowlNeutralSite(int b) const;

 private:
  enum class Access { Read, Write };
  // Runs an operation on the season's file: the held one, or one opened for this operation
  // alone; the fallback when neither can be had with the access asked for.
  template <typename Result, typename Operation>
  Result WithFile(Season season, Access access, Result fallback, Operation operation) const;

  std::filesystem::path directory_;
  SeasonFacts facts_;
  SeasonLayout layouts_[2];
  mutable RecordFile held_[2];
  bool heldWritable_[2] = {false, false};
};

// Start-up loaders: never fail hard. A missing or short file gives zeros.
TeamIndex LoadTeamIndex(const std::filesystem::path& file, const SeasonFacts& facts = Season1996());
// The current season's game file of a season described by GSG_SEAS.DAT holds exactly the
// bytes its layout makes: its name when the file is another size (the facts and the files
// disagree, so every record would be read and written in the wrong place), else empty.
// Always empty for a season without GSG_SEAS.DAT, whose files have no fixed length.
std::string MisfitScheduleFile(const std::filesystem::path& directory, const SeasonFacts& facts);
WeekDateTable LoadWeekDates(const std::filesystem::path& file,
                            Season season = Season::CurrentSeason,
                            const SeasonFacts& facts = Season1996());

}  // namespace gs
