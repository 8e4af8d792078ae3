// The help topics and the opening screen that `sample` writes tell of the season's own
// year and size; for the 1996 sample they are the shipped texts.
#include <gtest/gtest.h>

#include <sstream>

#include "datatool/Commands.h"
#include "datatool/HelpSource.h"
#include "datatool/SampleTexts.h"
#include "datatool/SeasonTexts.h"
#include "support/Screen.h"

namespace gs::datatool {
namespace {

TEST(SeasonTexts, TheSampleOfAnotherYearNamesItsYearAndSize) {
  test::TempDir dir;
  std::ostringstream err;
  ASSERT_EQ(SampleCommand(dir.path(), {7, 5}, err, SampleSize{2021, 130}), 0) << err.str();
  const std::string opening = test::ReadFile(dir / "opening.txt");
  EXPECT_NE(opening.find("\n Sample season 2021 · results and statistics are simulated\n"),
            std::string::npos);
  for (const char* digit : {"░░░ 2 ░░║\n", "░░░ 0 ░░║\n", "░░░ 1 ░░║\n"})
    EXPECT_NE(opening.find(digit), std::string::npos) << digit;
  EXPECT_EQ(opening.find("░░░ 9 ░░║\n"), std::string::npos);
  const std::string help = test::ReadFile(dir / "help.txt");
  for (const char* text : {"\"2021 Schedules\" for this season or \"2020 Schedules\"",
                           "\n130 tracked teams,", "weeks 0 to 15 of", "the 45 bowl games"})
    EXPECT_NE(help.find(text), std::string::npos) << text;
  for (const char* year : {"1996", "1995"}) EXPECT_EQ(help.find(year), std::string::npos) << year;
  Diagnostics diagnostics;
  EXPECT_TRUE(ParseHelpSource(help, "help.txt", diagnostics)) << "lines within the topic's width";
}

TEST(SeasonTexts, The1996TextsAreTheShippedOnes) {
  EXPECT_EQ(HelpSourceOf(Season1996()), SampleHelpSource());
  EXPECT_EQ(OpeningSourceOf(1996, SimulatedSeasonNote(1996)), SampleOpeningSource());
}

// A note of another length fills the row as the sample's does (58 cells): cut, or padded
// with blanks.
TEST(SeasonTexts, TheNoteRowKeepsItsWidth) {
  for (const std::string& note : {std::string(" Season 2026"), std::string(90, 'x')}) {
    std::string row = note.substr(0, 58);
    row.resize(58, ' ');
    EXPECT_NE(OpeningSourceOf(2026, note).find("\n" + row + "\n"), std::string::npos) << note;
  }
}

}  // namespace
}  // namespace gs::datatool
