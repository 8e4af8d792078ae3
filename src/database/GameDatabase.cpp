#include "database/GameDatabase.h"

#include <algorithm>
#include <utility>

#include "database/TextRecord.h"

namespace gs {

namespace {

int Index(Season season) { return season == Season::CurrentSeason ? 0 : 1; }

bool IsSlot(Season season, int slot) { return slot >= 1 && slot <= LayoutOf(season).maxSlots; }
bool IsBowl(int b) { return b >= 1 && b <= kBowls; }
bool IsWeek(int w) { return w >= 1 && w <= kWeeks; }

std::int16_t ReadWord(const RecordFile& file, std::int64_t record) {
  unsigned char word[2];
  file.ReadRecord(record, word, sizeof word);
  return GetInt16(word);
}

TeamIndex ReadIndex(const RecordFile& file) {
  TeamIndex index{};
  for (int t = 1; t <= kTrackedTeams + 1; ++t) index[static_cast<std::size_t>(t)] = ReadWord(file, t);
  return index;
}

std::int32_t ReadDate(const RecordFile& file, Season season, int w) {
  return ParseWeekDate(ReadTextRecord(file, w + LayoutOf(season).weekDateRecordBase, kWeekDateLength));
}

WeekDateTable ReadDates(const RecordFile& file, Season season) {
  WeekDateTable dates{};
  for (int w = 1; w <= kWeeks; ++w) dates[static_cast<std::size_t>(w)] = ReadDate(file, season, w);
  return dates;
}

}  // namespace

GameDatabase::GameDatabase(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path GameDatabase::PathOf(Season season) const {
  return directory_ / LayoutOf(season).fileName;
}

bool GameDatabase::Open(Season season) {
  const int i = Index(season);
  if (held_[i].IsOpen()) return true;
  heldWritable_[i] = season == Season::CurrentSeason &&
                     held_[i].Open(PathOf(season), RecordFile::Mode::ReadWrite);
  return heldWritable_[i] || held_[i].Open(PathOf(season), RecordFile::Mode::ReadOnly);
}

void GameDatabase::Close(Season season) {
  held_[Index(season)].Close();
  heldWritable_[Index(season)] = false;
}

void GameDatabase::Close() {
  Close(Season::CurrentSeason);
  Close(Season::PreviousSeason);
}

bool GameDatabase::IsOpen(Season season) const { return held_[Index(season)].IsOpen(); }

RecordFile* GameDatabase::FileFor(Season season, Access access, RecordFile& temp) const {
  const bool write = access == Access::Write;
  if (write && season != Season::CurrentSeason) return nullptr;
  const int i = Index(season);
  if (held_[i].IsOpen()) return !write || heldWritable_[i] ? &held_[i] : nullptr;
  auto mode = write ? RecordFile::Mode::ReadWrite : RecordFile::Mode::ReadOnly;
  return temp.Open(PathOf(season), mode) ? &temp : nullptr;
}

std::int16_t GameDatabase::ReadTeamIndexEntry(Season season, int t) const {
  if (t < 1 || t > kTrackedTeams + 1) return 0;
  RecordFile temp;
  const RecordFile* file = FileFor(season, Access::Read, temp);
  return file ? ReadWord(*file, t) : 0;
}

TeamIndex GameDatabase::ReadTeamIndex(Season season) const {
  RecordFile temp;
  const RecordFile* file = FileFor(season, Access::Read, temp);
  return file ? ReadIndex(*file) : TeamIndex{};
}

SlotRange GameDatabase::ReadTeamSlots(Season season, int t) const {
  if (!IsTrackedTeam(t)) return {};
  TeamIndex index{};
  index[static_cast<std::size_t>(t)] = ReadTeamIndexEntry(season, t);
  index[static_cast<std::size_t>(t) + 1] = ReadTeamIndexEntry(season, t + 1);
  return TeamSlots(index, t, season);
}

int GameDatabase::TeamGameCount(Season season, int t) const { return ReadTeamSlots(season, t).count; }

int GameDatabase::TeamSlot(Season season, int t, int k) const {
  SlotRange range = ReadTeamSlots(season, t);
  return k >= 1 && k <= range.count ? range.first + k - 1 : 0;
}

GameRecord GameDatabase::ReadGameRecord(Season season, std::int64_t record) const {
  RecordFile temp;
  const RecordFile* file = FileFor(season, Access::Read, temp);
  unsigned char bytes[kGameRecordLength];
  if (!file) return {};
  file->ReadRecord(record, bytes, sizeof bytes);
  return DecodeGame(bytes);
}

bool GameDatabase::WriteGameRecord(std::int64_t record, const GameRecord& game) {
  RecordFile temp;
  RecordFile* file = FileFor(Season::CurrentSeason, Access::Write, temp);
  unsigned char bytes[kGameRecordLength];
  EncodeGame(game, bytes);
  return file && file->WriteRecord(record, bytes, sizeof bytes);
}

GameRecord GameDatabase::ReadGame(Season season, int slot) const {
  if (!IsSlot(season, slot)) return {};
  return ReadGameRecord(season, SlotRecordNumber(season, slot));
}

bool GameDatabase::WriteGame(int slot, const GameRecord& game) {
  if (!IsSlot(Season::CurrentSeason, slot)) return false;
  return WriteGameRecord(SlotRecordNumber(Season::CurrentSeason, slot), game);
}

std::optional<int> GameDatabase::FindGameOfWeek(Season season, int t, int w) const {
  SlotRange range = ReadTeamSlots(season, t);
  for (int k = std::min(w, range.count); k >= 1; --k) {
    const int slot = range.first + k - 1;
    if (ReadGame(season, slot).week == w) return slot;
  }
  return std::nullopt;
}

int GameDatabase::WriteGameSpread(int week, int visitor, int home, std::int16_t spread) {
  int written = 0;
  for (int team : {home, visitor}) {
    std::optional<int> slot = FindGameOfWeek(Season::CurrentSeason, team, week);
    if (!slot) continue;
    GameRecord game = ReadGame(Season::CurrentSeason, *slot);
    game.spread = spread;
    written += WriteGame(*slot, game) ? 1 : 0;
  }
  return written;
}

std::int32_t GameDatabase::ReadWeekDate(Season season, int w) const {
  if (!IsWeek(w)) return 0;
  RecordFile temp;
  const RecordFile* file = FileFor(season, Access::Read, temp);
  return file ? ReadDate(*file, season, w) : 0;
}

WeekDateTable GameDatabase::ReadWeekDates(Season season) const {
  RecordFile temp;
  const RecordFile* file = FileFor(season, Access::Read, temp);
  return file ? ReadDates(*file, season) : WeekDateTable{};
}

std::int16_t GameDatabase::ReadHomeAdvantage(int t) const {
  if (!IsTrackedTeam(t)) return 0;
  RecordFile temp;
  const RecordFile* file = FileFor(Season::CurrentSeason, Access::Read, temp);
  return file ? ReadWord(*file, t + schedule_file::kHomeAdvantageRecordBase) : 0;
}

bool GameDatabase::WriteHomeAdvantage(int t, int value) {
  if (!IsTrackedTeam(t) || value < 0 || value > kMaxHomeAdvantage) return false;
  RecordFile temp;
  RecordFile* file = FileFor(Season::CurrentSeason, Access::Write, temp);
  unsigned char word[kHomeAdvantageLength];
  PutInt16(word, value);
  return file && file->WriteRecord(t + schedule_file::kHomeAdvantageRecordBase, word, sizeof word);
}

std::string GameDatabase::ReadBowlName(int b) const {
  if (!IsBowl(b)) return {};
  RecordFile temp;
  const RecordFile* file = FileFor(Season::CurrentSeason, Access::Read, temp);
  if (!file) return {};
  std::string name = ReadTextRecord(*file, b + schedule_file::kBowlNameRecordBase, kBowlNameLength);
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

GameRecord GameDatabase::ReadBowlGame(int b) const {
  if (!IsBowl(b)) return {};
  return ReadGameRecord(Season::CurrentSeason, b + schedule_file::kBowlGameRecordBase);
}

bool GameDatabase::WriteBowlGame(int b, const GameRecord& game) {
  if (!IsBowl(b)) return false;
  return WriteGameRecord(b + schedule_file::kBowlGameRecordBase, game);
}

TeamIndex LoadTeamIndex(const std::filesystem::path& file) {
  RecordFile records;
  return records.Open(file, RecordFile::Mode::ReadOnly) ? ReadIndex(records) : TeamIndex{};
}

WeekDateTable LoadWeekDates(const std::filesystem::path& file, Season season) {
  RecordFile records;
  return records.Open(file, RecordFile::Mode::ReadOnly) ? ReadDates(records, season) : WeekDateTable{};
}

}  // namespace gs
