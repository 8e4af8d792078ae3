/*
 * A teams file is built in memory, written to a temporary folder and loaded as names and as
 * conference codes. Names keep their fixed width of 14 characters, blanks included, and whatever
 * the file does not supply comes back as blanks or as code 0 instead of an error. The last test
 * needs no file and checks the built-in conference facts.
 */
#include <gtest/gtest.h>

#include "database/Conferences.h"
#include "database/GameFileFixture.h"
#include "database/TeamDirectory.h"

namespace gs {
namespace {

using test::Bytes;
using test::Put16;
using test::PutText;

// The image holds 80 two-byte codes, 8 zero bytes, then 80 team names and 60 other names of 14
// bytes each: 160 + 8 + 1120 + 840 = 2128. Filling it with blanks first gives the names their
// padding. The codes run 1 to 9 and start over, so team 10 has code 1 again.
Bytes TeamsImage() {
  Bytes bytes(2128, ' ');
  for (int t = 1; t <= 80; ++t) Put16(bytes, 2 * (t - 1), 1 + (t - 1) % 9);
  PutText(bytes, 160, std::string(8, '\0'));
  for (int t = 1; t <= 80; ++t) PutText(bytes, 168 + 14 * (t - 1), "Team " + std::to_string(t));
  for (int k = 1; k <= 60; ++k) PutText(bytes, 1288 + 14 * (k - 1), "Other " + std::to_string(k));
  return bytes;
}

TEST(TeamDirectory, LoadsNamesExactlyAsStoredWithTrailingBlanks) {
  test::TempDir dir;
  test::WriteBytes(dir / "TEAMS96C.DAT", TeamsImage());
  TeamDirectory teams = LoadTeamDirectory(dir / "TEAMS96C.DAT");
  EXPECT_EQ(teams.TeamName[1], "Team 1        ");
  EXPECT_EQ(teams.TeamName[80], "Team 80       ");
  EXPECT_EQ(teams.OtherTeamName[1], "Other 1       ");
  EXPECT_EQ(teams.OtherTeamName[60], "Other 60      ");
}

TEST(TeamDirectory, TeamNameOfMapsIdsToBothTables) {
  test::TempDir dir;
  test::WriteBytes(dir / "TEAMS96C.DAT", TeamsImage());
  TeamDirectory teams = LoadTeamDirectory(dir / "TEAMS96C.DAT");
  struct Case {
    int id;
    std::string name;
  };
  // Ids 1 to 80 go to the team table and 81 to 140 to the other table, less 80, so 95 is other
  // team 15. Outside both ranges the answer is 14 blanks, the same width as a real name.
  const Case cases[] = {
      {1, "Team 1        "},       {80, "Team 80       "},     {81, "Other 1       "},
      {95, "Other 15      "},      {140, "Other 60      "},    {0, std::string(14, ' ')},
      {141, std::string(14, ' ')}, {-3, std::string(14, ' ')}, {32767, std::string(14, ' ')},
  };
  for (const Case& c : cases) EXPECT_EQ(TeamNameOf(teams, c.id), c.name) << c.id;
}

TEST(TeamDirectory, ShortOrMissingFileGivesBlankNames) {
  test::TempDir dir;
  Bytes bytes = TeamsImage();
  bytes.resize(168 + 14 * 2 + 5);  // team 3's name is cut after 5 characters
  test::WriteBytes(dir / "TEAMS96C.DAT", bytes);
  TeamDirectory teams = LoadTeamDirectory(dir / "TEAMS96C.DAT");
  EXPECT_EQ(teams.TeamName[2], "Team 2        ");
  // The five characters left are "Team " with its blank; the digit is lost and the rest is padded
  // to full width.
  EXPECT_EQ(teams.TeamName[3], "Team          ");
  EXPECT_EQ(teams.TeamName[4], std::string(14, ' '));
  EXPECT_EQ(teams.OtherTeamName[60], std::string(14, ' '));

  TeamDirectory none = LoadTeamDirectory(dir / "MISSING.DAT");
  EXPECT_EQ(none.TeamName[1], std::string(14, ' '));
  EXPECT_EQ(TeamNameOf(none, 100), std::string(14, ' '));
}

TEST(TeamDirectory, ReadsConferenceCodes) {
  test::TempDir dir;
  Bytes bytes = TeamsImage();
  // The pattern would give team 80 the code 8. Setting 9 in the last code word shows that this
  // very word is read.
  Put16(bytes, 2 * 79, 9);
  test::WriteBytes(dir / "TEAMS96C.DAT", bytes);
  ConferenceCodes codes = ReadConferenceCodes(dir / "TEAMS96C.DAT");
  EXPECT_EQ(codes[1], 1);
  EXPECT_EQ(codes[10], 1);
  EXPECT_EQ(codes[11], 2);
  EXPECT_EQ(codes[80], 9);

  bytes.resize(7);  // codes 1..3 present, the 4th cut in half
  test::WriteBytes(dir / "TEAMS96C.DAT", bytes);
  codes = ReadConferenceCodes(dir / "TEAMS96C.DAT");
  EXPECT_EQ(codes[3], 3);
  EXPECT_EQ(codes[5], 0);
  EXPECT_EQ(ReadConferenceCodes(dir / "MISSING.DAT")[1], 0);
}

TEST(Conferences, CountsAddUpToTheTrackedTeams) {
  const SeasonFacts& facts = Season1996();
  int total = 0;
  for (int c = 1; c <= facts.ConferenceCount(); ++c) total += FixedConferenceSize(facts, c);
  // The fixed sizes have to add up to the number of tracked teams, so changing one conference's
  // size means changing another or the total.
  EXPECT_EQ(total, facts.trackedTeams);
  EXPECT_EQ(facts.ConferenceName(1), "Atlantic Coast");
  EXPECT_EQ(facts.ConferenceName(9), "Western Athletic");
  EXPECT_EQ(facts.ConferenceName(0), "");
  EXPECT_EQ(facts.ConferenceName(10), "");
  // The flag is set on a copy because the shared 1996 facts are constant. With it set, the fixed
  // size of conference 3 is no longer used and 0 is returned.
  SeasonFacts own = facts;
  own.hasFactsFile = true;
  EXPECT_EQ(FixedConferenceSize(own, 3), 0) << "a season of its own geometry sizes every window";
}

}  // namespace
}  // namespace gs
