/*
 * Checks the texts offered in the settings lists and the conversion between a vigorish value and
 * its place in the percent list, in both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/SettingsLists.h"

namespace gs {
namespace {

constexpr char kMark = static_cast<char>(251);

TEST(SettingsListsTest, Texts) {
  SeasonCalendar calendar;
  calendar.WeekDate[1] = 960907;
  calendar.WeekDate[15] = 961214;
  const auto weeks = WeekItems(calendar, Season1996());
  ASSERT_EQ(weeks.size(), 17u);
  EXPECT_EQ(weeks[1], "09/07/96");
  EXPECT_EQ(weeks[15], "12/14/96");
  EXPECT_EQ(weeks[16], "Bowls");
  // Entry 0 is empty, so choices count from 1. The entry not in force ends in a NUL where the
  // other has the mark; the explicit length 12 keeps that NUL in the string.
  EXPECT_EQ(VigorishModeItems(-1), (std::vector<std::string>{"", std::string("Auto Vig   ") + kMark,
                                                             std::string("Manual Vig \0", 12)}));
  EXPECT_EQ(VigorishModeItems(0), (std::vector<std::string>{"", std::string("Auto Vig   \0", 12),
                                                            std::string("Manual Vig ") + kMark}));
  EXPECT_EQ(ColorSchemeItems()[7], "Yellow / Green");
  EXPECT_EQ(PreviousGamesItems().back(), "11");
  EXPECT_EQ(HomeAdvantageItems().size(), 11u);
}

TEST(SettingsListsTest, VigorishPercentItems) {
  // Values between two steps take the lower one: 75 falls to the entry of 70, and 5 to that of 0.
  struct Case {
    int vigorish, item;
  } cases[] = {{100, 1}, {90, 2}, {70, 4}, {50, 6}, {0, 7}, {5, 7}, {75, 4}};
  for (const Case& c : cases) EXPECT_EQ(VigorishPercentItem(c.vigorish), c.item) << c.vigorish;
  const auto items = VigorishPercentItems();
  for (int item = 1; item <= 7; ++item) {
    const int v = VigorishOfPercentItem(item);
    EXPECT_EQ(VigorishPercentItem(v), item) << item;
    const int shown = std::stoi(items[static_cast<std::size_t>(item)]);
    EXPECT_EQ(v, 10 * shown) << item;
  }
}

}  // namespace
}  // namespace gs
