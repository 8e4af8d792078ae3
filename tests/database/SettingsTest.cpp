/*
 * Checks that KeepSettingsInRange repairs a Settings value field by field and that both ranges
 * include their end values.
 */
#include <gtest/gtest.h>

#include "database/Settings.h"

namespace gs {
namespace {

// Only the bad field changes: vigorish outside 0..1000 becomes 100, previous games used outside
// 4..11 becomes 11, and the rest of the row stays as read. The flags, third and fifth, turn 5 or 7
// into -1; the scheme number, first, passes even at 99.
TEST(Settings, EachSettingOutsideItsRangeFallsBackAlone) {
  struct Case {
    const char* name;
    Settings read, kept;
  } cases[] = {
      {"all in range", {5, 70, -1, 4, -1}, {5, 70, -1, 4, -1}},
      {"vigorish below 0", {3, -1, 0, 11, 0}, {3, 100, 0, 11, 0}},
      {"vigorish above 1000", {3, 1001, 0, 11, 0}, {3, 100, 0, 11, 0}},
      {"vigorish at the ends", {3, 0, 0, 11, 0}, {3, 0, 0, 11, 0}},
      {"previous games used 3", {3, 100, 0, 3, 0}, {3, 100, 0, 11, 0}},
      {"previous games used 12", {3, 100, 0, 12, 0}, {3, 100, 0, 11, 0}},
      {"previous games used 4 and 11 stay", {3, 100, 0, 4, 0}, {3, 100, 0, 4, 0}},
      {"flags other than 0 are on", {3, 100, 5, 11, 7}, {3, 100, -1, 11, -1}},
      {"a scheme number is left to the colours", {99, 100, 0, 11, 0}, {99, 100, 0, 11, 0}},
  };
  for (const Case& c : cases) {
    Settings s = c.read;
    KeepSettingsInRange(s);
    EXPECT_EQ(s, c.kept) << c.name;
  }
}

TEST(Settings, TheRangesHoldTheirEnds) {
  EXPECT_TRUE(kPreviousGamesUsedRange.Holds(4));
  EXPECT_TRUE(kPreviousGamesUsedRange.Holds(11));
  EXPECT_FALSE(kPreviousGamesUsedRange.Holds(3));
  EXPECT_FALSE(kPreviousGamesUsedRange.Holds(12));
  EXPECT_TRUE(kVigorishRange.Holds(0));
  EXPECT_TRUE(kVigorishRange.Holds(1000));
  EXPECT_FALSE(kVigorishRange.Holds(-1));
}

}  // namespace
}  // namespace gs
