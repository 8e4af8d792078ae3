/*
 * Reads and writes the fixed places of the two season files: team index, week dates, home
 * advantages, games, bowls and site bytes. The helpers at the top work on a file that is already
 * open, while the public methods check their numbers against the season's layout and pass the work
 * to WithFile. That one function picks the file held since Open or opens one for the single call,
 * and it turns away writes to the previous season. An operation that cannot reach its file returns
 * a fallback such as 0, false or a blank record, so a caller need not open anything first.
 */
#include "database/GameDatabase.h"

#include <algorithm>
#include <utility>

#include "database/TextRecord.h"

namespace gs {

namespace {

// The position in held_, heldWritable_ and layouts_, which all keep the current season first.
int Index(Season season) { return season == Season::CurrentSeason ? 0 : 1; }

// The bytes of a season's file that any operation may read: a held file is read this far
// once, and its operations are served from that copy.
std::int64_t LayoutExtent(const SeasonLayout& layout) {
  // Records are numbered from 1, so record n ends at byte n times its length, and the last
  // possible slot ends here. The larger of this and the fixed size is taken because slots may
  // reach past the fixed part.
  const std::int64_t slotsEnd =
      static_cast<std::int64_t>(layout.slotRecordBase + layout.maxSlots) * kGameRecordLength;
  return std::max(layout.fixedSize, slotsEnd);
}

std::int16_t ReadWord(const RecordFile& file, std::int64_t record) {
  unsigned char word[2];
  file.ReadRecord(record, word, sizeof word);
  return GetInt16(word);
}

// Success means flushed as well as written; WriteRecordAt keeps the same rule.
bool WriteWord(RecordFile& file, std::int64_t record, int value) {
  unsigned char word[2];
  PutInt16(word, value);
  return file.WriteRecord(record, word, sizeof word) && file.Sync();
}

// One entry more than there are teams is read, because a team's slots are worked out from its own
// entry and the next one, and the last team needs a next one too. Entry 0 stays 0.
TeamIndex ReadIndex(const RecordFile& file, int trackedTeams) {
  TeamIndex index{};
  for (int t = 1; t <= trackedTeams + 1; ++t)
    index[static_cast<std::size_t>(t)] = ReadWord(file, t);
  return index;
}

std::int32_t ReadDate(const RecordFile& file, const SeasonLayout& layout, int w) {
  return ParseWeekDate(ReadTextRecord(file, w + layout.weekDateRecordBase, kWeekDateLength));
}

WeekDateTable ReadDates(const RecordFile& file, const SeasonLayout& layout) {
  WeekDateTable dates{};
  for (int w = 1; w <= layout.weeks; ++w)
    dates[static_cast<std::size_t>(w)] = ReadDate(file, layout, w);
  return dates;
}

// Fills in just the two entries that bound team t and leaves the rest of the index at 0, which
// spares a single-team lookup from reading the whole table.
SlotRange SlotsOf(const RecordFile& file, const SeasonLayout& layout, int t) {
  if (!layout.IsTracked(t)) return {};
  TeamIndex index{};
  index[static_cast<std::size_t>(t)] = ReadWord(file, t);
  index[static_cast<std::size_t>(t) + 1] = ReadWord(file, t + 1);
  return TeamSlots(index, t, layout);
}

GameRecord ReadRecordAt(const RecordFile& file, std::int64_t record) {
  unsigned char bytes[kGameRecordLength];
  file.ReadRecord(record, bytes, sizeof bytes);
  return DecodeGame(bytes);
}

bool WriteRecordAt(RecordFile& file, std::int64_t record, const GameRecord& game) {
  unsigned char bytes[kGameRecordLength];
  EncodeGame(game, bytes);
  return file.WriteRecord(record, bytes, sizeof bytes) && file.Sync();
}

GameRecord GameAt(const RecordFile& file, const SeasonLayout& layout, int slot) {
  return layout.IsSlot(slot) ? ReadRecordAt(file, layout.SlotRecordNumber(slot)) : GameRecord{};
}

// The search starts at the team's w-th game and goes backwards, which relies on games standing in
// week order with at most one a week: open weeks can only move a game to an earlier place. For
// week 5 of a team with 11 games from slot 40, slots 44 down to 40 are tried. A week below 1 finds
// nothing.
std::optional<int> FindWeek(const RecordFile& file, const SeasonLayout& layout, int t, int w) {
  const SlotRange range = SlotsOf(file, layout, t);
  for (int k = std::min(w, range.count); k >= 1; --k) {
    const int slot = range.first + k - 1;
    if (GameAt(file, layout, slot).week == w) return slot;
  }
  return std::nullopt;
}

// Only the value 1 marks a neutral site; any other byte, or a failed read, counts as not neutral.
bool ReadSiteByte(const RecordFile& file, std::int64_t offset) {
  unsigned char byte = 0;
  return file.ReadAt(offset, &byte, 1) && byte == 1;
}

}  // namespace

// The layouts must stand in the order Index gives, the current season first.
GameDatabase::GameDatabase(std::filesystem::path directory, const SeasonFacts& facts)
    : directory_(std::move(directory)),
      facts_(facts),
      layouts_{LayoutOf(facts, Season::CurrentSeason), LayoutOf(facts, Season::PreviousSeason)} {}

const SeasonLayout& GameDatabase::Layout(Season season) const { return layouts_[Index(season)]; }

std::filesystem::path GameDatabase::PathOf(Season season) const {
  return directory_ / Layout(season).fileName;
}

// The current season's file is tried for writing first, then for reading, so a read-only file can
// still be shown while WithFile refuses writes to it. The previous season is never tried for
// writing. A file already held keeps the mode it was opened in, so Open after OpenForReading
// returns true without making it writable.
bool GameDatabase::Open(Season season) {
  const int i = Index(season);
  if (held_[i].IsOpen()) return true;
  heldWritable_[i] =
      season == Season::CurrentSeason && held_[i].Open(PathOf(season), RecordFile::Mode::ReadWrite);
  const bool open = heldWritable_[i] || held_[i].Open(PathOf(season), RecordFile::Mode::ReadOnly);
  if (open) held_[i].KeepInMemory(LayoutExtent(Layout(season)));
  return open;
}

// A file that Open already holds for writing stays writable; call Close first to get a read-only
// hold.
bool GameDatabase::OpenForReading(Season season) {
  const int i = Index(season);
  if (held_[i].IsOpen()) return true;
  heldWritable_[i] = false;
  const bool open = held_[i].Open(PathOf(season), RecordFile::Mode::ReadOnly);
  if (open) held_[i].KeepInMemory(LayoutExtent(Layout(season)));
  return open;
}

// Later operations still work, each opening the file for itself.
void GameDatabase::Close(Season season) {
  held_[Index(season)].Close();
  heldWritable_[Index(season)] = false;
}

void GameDatabase::Close() {
  Close(Season::CurrentSeason);
  Close(Season::PreviousSeason);
}

bool GameDatabase::IsOpen(Season season) const { return held_[Index(season)].IsOpen(); }

bool GameDatabase::Replaced(Season season) const { return held_[Index(season)].Replaced(); }

// Every read and write of a GameDatabase goes through here. The operation runs once, on the held
// file if there is one and otherwise on a file opened for this call and closed after it. The
// fallback is returned when the operation cannot be run at all; a failure inside the operation is
// reported by its own result.
template <typename Result, typename Operation>
Result GameDatabase::WithFile(Season season, Access access, Result fallback,
                              Operation operation) const {
  const bool write = access == Access::Write;
  if (write && season != Season::CurrentSeason) return fallback;
  const int i = Index(season);
  // A file held for reading refuses a write outright. No second, writable file is opened beside
  // it, as the held copy in memory would not learn of the change.
  if (held_[i].IsOpen()) return !write || heldWritable_[i] ? operation(held_[i]) : fallback;
  RecordFile file;
  if (!file.Open(PathOf(season), write ? RecordFile::Mode::ReadWrite : RecordFile::Mode::ReadOnly))
    return fallback;
  return operation(file);
}

// The entry after the last team is allowed, since it bounds that team's slots.
std::int16_t GameDatabase::ReadTeamIndexEntry(Season season, int t) const {
  if (t < 1 || t > facts_.trackedTeams + 1) return 0;
  return WithFile(season, Access::Read, std::int16_t{0},
                  [&](RecordFile& file) { return ReadWord(file, t); });
}

TeamIndex GameDatabase::ReadTeamIndex(Season season) const {
  return WithFile(season, Access::Read, TeamIndex{},
                  [&](RecordFile& file) { return ReadIndex(file, facts_.trackedTeams); });
}

SlotRange GameDatabase::ReadTeamSlots(Season season, int t) const {
  return WithFile(season, Access::Read, SlotRange{},
                  [&](RecordFile& file) { return SlotsOf(file, Layout(season), t); });
}

int GameDatabase::TeamGameCount(Season season, int t) const {
  return ReadTeamSlots(season, t).count;
}

// k counts the team's games from 1, so with first slot 40, k = 3 gives slot 42. The result 0 means
// the team has no such game.
int GameDatabase::TeamSlot(Season season, int t, int k) const {
  const SlotRange range = ReadTeamSlots(season, t);
  return k >= 1 && k <= range.count ? range.first + k - 1 : 0;
}

GameRecord GameDatabase::ReadGame(Season season, int slot) const {
  if (!Layout(season).IsSlot(slot)) return {};
  return WithFile(season, Access::Read, GameRecord{},
                  [&](RecordFile& file) { return GameAt(file, Layout(season), slot); });
}

// Unlike ReadGame, which returns a blank record for a bad slot or an unopened file, this tells a
// game that could not be read from one that is stored blank.
std::optional<GameRecord> GameDatabase::ReadStoredGame(Season season, int slot) const {
  if (!Layout(season).IsSlot(slot)) return std::nullopt;
  return WithFile(season, Access::Read, std::optional<GameRecord>{},
                  [&](RecordFile& file) -> std::optional<GameRecord> {
                    unsigned char bytes[kGameRecordLength];
                    if (!file.ReadRecord(SlotRecordNumber(season, slot), bytes, sizeof bytes))
                      return std::nullopt;
                    return DecodeGame(bytes);
                  });
}

bool GameDatabase::WriteGame(int slot, const GameRecord& game) {
  if (!Layout(Season::CurrentSeason).IsSlot(slot)) return false;
  return WithFile(Season::CurrentSeason, Access::Write, false, [&](RecordFile& file) {
    return WriteRecordAt(file, SlotRecordNumber(Season::CurrentSeason, slot), game);
  });
}

std::optional<int> GameDatabase::FindGameOfWeek(Season season, int t, int w) const {
  return WithFile(season, Access::Read, std::optional<int>{},
                  [&](RecordFile& file) { return FindWeek(file, Layout(season), t, w); });
}

// A game is stored twice, once among each team's slots, and both copies must carry the same
// spread. The result counts the copies written: 2 when both were, 1 when only one team's copy was
// found or written, 0 when nothing changed. Each record is read whole and written back, so its
// other fields keep their values.
int GameDatabase::WriteGameSpread(int week, int visitor, int home, std::int16_t spread) {
  constexpr Season kSeason = Season::CurrentSeason;
  return WithFile(kSeason, Access::Write, 0, [&](RecordFile& file) {
    int written = 0;
    for (int team : {home, visitor}) {
      std::optional<int> slot = FindWeek(file, Layout(kSeason), team, week);
      if (!slot) continue;
      GameRecord game = GameAt(file, Layout(kSeason), *slot);
      game.spread = spread;
      written += WriteRecordAt(file, SlotRecordNumber(kSeason, *slot), game) ? 1 : 0;
    }
    return written;
  });
}

std::int32_t GameDatabase::ReadWeekDate(Season season, int w) const {
  if (!Layout(season).IsWeek(w)) return 0;
  return WithFile(season, Access::Read, std::int32_t{0},
                  [&](RecordFile& file) { return ReadDate(file, Layout(season), w); });
}

WeekDateTable GameDatabase::ReadWeekDates(Season season) const {
  return WithFile(season, Access::Read, WeekDateTable{},
                  [&](RecordFile& file) { return ReadDates(file, Layout(season)); });
}

std::int16_t GameDatabase::ReadHomeAdvantage(int t) const {
  if (!facts_.IsTracked(t)) return 0;
  return WithFile(Season::CurrentSeason, Access::Read, std::int16_t{0}, [&](RecordFile& file) {
    return ReadWord(file, t + Layout(Season::CurrentSeason).homeAdvantageRecordBase);
  });
}

// The range is checked before the file is touched, so a refused value leaves the old one in place.
bool GameDatabase::WriteHomeAdvantage(int t, int value) {
  if (!facts_.IsTracked(t) || value < 0 || value > kMaxHomeAdvantage) return false;
  return WithFile(Season::CurrentSeason, Access::Write, false, [&](RecordFile& file) {
    return WriteWord(file, t + Layout(Season::CurrentSeason).homeAdvantageRecordBase, value);
  });
}

std::string GameDatabase::ReadBowlName(int b) const {
  const SeasonLayout& layout = Layout(Season::CurrentSeason);
  if (!layout.IsBowl(b)) return {};
  std::string name =
      WithFile(Season::CurrentSeason, Access::Read, std::string(), [&](RecordFile& file) {
        return ReadTextRecord(file, b + layout.bowlNameRecordBase, kBowlNameLength);
      });
  // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // name is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// Bowl games have their own run of records, numbered from the bowl base in units of a game record,
// and are not reached through team slots.
GameRecord GameDatabase::ReadBowlGame(int b) const {
  const SeasonLayout& layout = Layout(Season::CurrentSeason);
  if (!layout.IsBowl(b)) return {};
  return WithFile(Season::CurrentSeason, Access::Read, GameRecord{}, [&](RecordFile& file) {
    return ReadRecordAt(file, b + layout.bowlGameRecordBase);
  });
}

bool GameDatabase::WriteBowlGame(int b, const GameRecord& game) {
  const SeasonLayout& layout = Layout(Season::CurrentSeason);
  if (!layout.IsBowl(b)) return false;
  return WithFile(Season::CurrentSeason, Access::Write, false, [&](RecordFile& file) {
    return WriteRecordAt(file, b + layout.bowlGameRecordBase, game);
  });
}

// A layout without site bytes has no place to read from, so the answer is false before any offset
// is worked out.
bool GameDatabase::ReadNeutralSite(int slot) const {
  const SeasonLayout& layout = Layout(Season::CurrentSeason);
  if (!layout.HasSites() || !layout.IsSlot(slot)) return false;
  return WithFile(Season::CurrentSeason, Access::Read, false, [&](RecordFile& file) {
    return ReadSiteByte(file, layout.SiteOffsetOfSlot(slot));
  });
}

bool GameDatabase::ReadBowlNeutralSite(int b) const {
  const SeasonLayout& layout = Layout(Season::CurrentSeason);
  if (!layout.HasSites() || !layout.IsBowl(b)) return false;
  return WithFile(Season::CurrentSeason, Access::Read, false,
                  [&](RecordFile& file) { return ReadSiteByte(file, layout.SiteOffsetOfBowl(b)); });
}

// Takes a path of its own and ignores any file a GameDatabase holds; a file that cannot be opened
// gives an index of zeros.
TeamIndex LoadTeamIndex(const std::filesystem::path& file, const SeasonFacts& facts) {
  RecordFile records;
  return records.Open(file, RecordFile::Mode::ReadOnly) ? ReadIndex(records, facts.trackedTeams)
                                                        : TeamIndex{};
}

WeekDateTable LoadWeekDates(const std::filesystem::path& file, Season season,
                            const SeasonFacts& facts) {
  RecordFile records;
  return records.Open(file, RecordFile::Mode::ReadOnly)
             ? ReadDates(records, LayoutOf(facts, season))
             : WeekDateTable{};
}

// Only a season with a facts file is checked. A schedule whose size cannot be read, a missing one
// included, is not reported as a misfit; one that is even a byte longer or shorter than the fixed
// size is.
std::string MisfitScheduleFile(const std::filesystem::path& directory, const SeasonFacts& facts) {
  if (!facts.hasFactsFile) return {};
  const SeasonLayout layout = LayoutOf(facts, Season::CurrentSeason);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(directory / layout.fileName, error);
  if (error || size == static_cast<std::uintmax_t>(layout.fixedSize)) return {};
  return layout.fileName;
}

}  // namespace gs
