/*
 * Tests the conversions between readable text and the values the game files store: spreads, week
 * dates and team references. The tests cover accepted and refused text, and turn spreads and team
 * ids into text and back to show that nothing is lost.
 */
#include <gtest/gtest.h>

#include "datatool/Fields.h"
#include "datatool/SmallSeason.h"

namespace gs::datatool {
namespace {

TEST(Fields, SpreadsInPointsOrNoLine) {
  struct Case {
    const char* text;
    std::optional<int> tenths;
  };
  // Values are tenths of a point in the range of a signed 16-bit number, so 3276.8 is refused
  // while -3276.8 fits. "NL" and "100" both give 1000, which is written back as "NL".
  const Case cases[] = {
      {"NL", 1000},
      {"-7", -70},
      {"3.5", 35},
      {"+3.5", 35},
      {"0", 0},
      {"-0.5", -5},
      {".5", 5},
      {"-100", -1000},
      {"100", 1000},
      {"3276.7", 32767},
      {"-3276.8", -32768},
      {"3276.8", std::nullopt},
      {"3.", std::nullopt},
      {"3.25", std::nullopt},
      {"", std::nullopt},
      {"nl", std::nullopt},
      {"7 ", std::nullopt},
      {"-", std::nullopt},
      {"1e2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSpread(c.text), c.tenths) << '"' << c.text << '"';
  for (int tenths : {1000, -1000, 0, -5, 35, -70, 32767, -32768, 999}) {
    EXPECT_EQ(ParseSpread(SpreadText(tenths)), tenths) << tenths;
  }
  EXPECT_EQ(SpreadText(1000), "NL");
  EXPECT_EQ(SpreadText(-1000), "-100");
  EXPECT_EQ(SpreadText(-65), "-6.5");
}

TEST(Fields, WeekDatesAreRealDates) {
  struct Case {
    const char* iso;
    std::optional<std::string> stored;
  };
  const Case cases[] = {{"1996-09-07", "960907"},     {"2000-02-29", "000229"},
                        {"1996-02-29", "960229"},     {"1995-02-29", std::nullopt},
                        {"1996-13-01", std::nullopt}, {"1996-9-7", std::nullopt},
                        {"1949-09-07", std::nullopt}, {"960907", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(StoredDateOf(c.iso), c.stored) << c.iso;
  EXPECT_TRUE(IsStoredDate("960907"));
  // Six digits alone are not enough: September has no 31st.
  EXPECT_FALSE(IsStoredDate("960931"));
  EXPECT_FALSE(IsStoredDate(" 60907"));
  EXPECT_EQ(IsoDateOf("960907"), "1996-09-07");
  EXPECT_EQ(IsoDateOf("010101"), "2001-01-01");
  // Text that is no stored date comes back unchanged.
  EXPECT_EQ(IsoDateOf("96 907"), "96 907");
}

TEST(Fields, TeamReferencesByNameOrId) {
  SeasonData data = testing::SmallSeason();
  data.teamName[7] = "Twin";
  data.teamName[8] = "Twin";
  data.teamName[9] = "";
  // A name in the form of an id: "#3" would be read as team 3, so team 10 has to be written "#10".
  data.teamName[10] = "#3";
  const TeamNames names(data);
  std::string problem;
  EXPECT_EQ(names.Resolve("Team 1", problem), 1);
  EXPECT_EQ(names.Resolve("Other 15", problem), 95);
  EXPECT_EQ(names.Resolve("#140", problem), 140);
  // Empty text succeeds with id 0, no team; a failure is an empty optional, which is what
  // EXPECT_FALSE tests below.
  EXPECT_EQ(names.Resolve("", problem), 0);
  EXPECT_FALSE(names.Resolve("#141", problem));
  EXPECT_FALSE(names.Resolve("#0", problem));
  EXPECT_FALSE(names.Resolve("Nobody", problem));
  EXPECT_EQ(problem, "unknown team \"Nobody\"");
  EXPECT_FALSE(names.Resolve("Twin", problem));
  EXPECT_EQ(problem, "more than one team is called \"Twin\"; write \"#id\"");
  // A name that cannot stand for its team alone is written as its id.
  EXPECT_EQ(names.Reference(1), "Team 1");
  EXPECT_EQ(names.Reference(7), "#7");
  EXPECT_EQ(names.Reference(9), "#9");
  EXPECT_EQ(names.Reference(10), "#10");
  EXPECT_EQ(names.Reference(0), "");
  for (int id : {1, 7, 9, 10, 95}) EXPECT_EQ(names.Resolve(names.Reference(id), problem), id) << id;
}

}  // namespace
}  // namespace gs::datatool
