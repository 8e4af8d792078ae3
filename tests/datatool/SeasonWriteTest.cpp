#include <gtest/gtest.h>

#include "database/GameDatabase.h"
#include "datatool/ImportFolder.h"
#include "imports/SeasonWrite.h"
#include "support/FileSizeLimit.h"

namespace gs {
namespace {

using datatool::testing::ImportFolder;

// The byte just past the record of team t's week-1 game of a season in the staged copy.
std::int64_t RecordEnd(const std::filesystem::path& staging, Season season, int t) {
  GameDatabase db(staging);
  const std::optional<int> slot = db.FindGameOfWeek(season, t, 1);
  EXPECT_TRUE(slot);
  return static_cast<std::int64_t>(db.SlotRecordNumber(season, slot.value_or(1))) *
         static_cast<std::int64_t>(kGameRecordLength);
}

// A spread reaches both copies of a game, or the write is reported as failed: a limit on
// the file size stands in for a disk that takes no more, stopping the write of one copy
// (the one further into the file) or of both.
TEST(SeasonFileSet, ASpreadNotWrittenIntoEveryCopyIsAFailedWrite) {
  struct Case {
    Season season;
    const char* name;
    bool lowerCopyWritable, upperCopyWritable;
  };
  const Case cases[] = {
      {Season::PreviousSeason, "previous season, one copy not written", true, false},
      {Season::PreviousSeason, "previous season, nothing written", false, false},
      {Season::CurrentSeason, "current season, one copy not written", true, false},
      {Season::CurrentSeason, "current season, nothing written", false, false},
      {Season::PreviousSeason, "previous season, both written", true, true},
  };
  for (const Case& c : cases) {
    ImportFolder folder;  // game 1 at 2 in week 1 of 1995, 2 at 1 in week 1 of 1996
    SeasonFileSet files(folder.path(), Season1996());
    const std::filesystem::path staging = files.Working(LayoutOf(Season1996(), c.season).fileName);
    ASSERT_FALSE(staging.empty()) << c.name;
    const std::int64_t ends[] = {RecordEnd(staging, c.season, 1), RecordEnd(staging, c.season, 2)};
    const std::int64_t lower = std::min(ends[0], ends[1]), upper = std::max(ends[0], ends[1]);
    ASSERT_LT(lower, upper - static_cast<std::int64_t>(kGameRecordLength)) << c.name;
    const rlim_t limit = c.upperCopyWritable   ? RLIM_INFINITY
                         : c.lowerCopyWritable ? static_cast<rlim_t>(lower)
                                               : 0;
    const int visitor = c.season == Season::PreviousSeason ? 1 : 2;
    bool written = false;
    {
      gs::test::FileSizeLimit full(limit);
      written = files.WriteSpread(c.season, 1, visitor, 3 - visitor, -45);
    }
    EXPECT_EQ(written, c.upperCopyWritable) << c.name;
  }
}

}  // namespace
}  // namespace gs
