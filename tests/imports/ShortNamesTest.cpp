#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/Cp437.h"
#include "core/Csv.h"
#include "database/TeamDirectory.h"
#include "imports/ShortNames.h"
#include "imports/TeamMatcher.h"
#include "imports/TeamNames.h"

namespace gs {
namespace {

std::filesystem::path TableSource() {
  return std::filesystem::path(__FILE__).parent_path() / "../../data" / kShortNamesSource;
}

// The table holds every row of its source, each school once, and gives every school a
// short name of at most 14 characters that no other school has; each row is what the
// shortening gives, and a short name stays as it is (so a season dumped and built again
// keeps its names).
TEST(ShortNames, TheTableGivesEverySchoolItsOwnShortName) {
  Diagnostics diagnostics;
  const std::optional<CsvSource> source =
      CsvSource::Load(TableSource(), {{"school"}, {"short_name"}}, diagnostics);
  ASSERT_TRUE(source) << diagnostics.ErrorCount() << " problems";
  EXPECT_FALSE(diagnostics.HasErrors());
  const std::vector<ShortNameRow>& table = ShortNameTable();
  ASSERT_EQ(table.size(), source->rows().size());
  EXPECT_GE(table.size(), 136u);
  std::map<std::string, std::string> schoolOf, seen;
  for (const ShortNameRow& row : table) {
    EXPECT_LE(row.shortName.size(), static_cast<std::size_t>(kTeamNameLength)) << row.school;
    EXPECT_FALSE(row.shortName.empty()) << row.school;
    EXPECT_TRUE(seen.emplace(FoldedName(row.school), row.school).second) << row.school << " twice";
    auto [it, added] = schoolOf.emplace(row.shortName, row.school);
    EXPECT_TRUE(added) << row.school << " and " << it->second << " are both " << row.shortName;
    EXPECT_EQ(StoredTeamName(row.school), row.shortName) << row.school;
    EXPECT_EQ(StoredTeamName(row.shortName), row.shortName) << row.school;
  }
}

TEST(ShortNames, TheRuleShortensWhatTheTableDoesNotHold) {
  struct Case {
    std::string given;
    std::optional<std::string> stored;
  } cases[] = {
      {"Louisiana Monroe", "UL Monroe"},          // the table
      {"louisiana  monroe", "UL Monroe"},         // compared as names are matched
      {"Jacksonville State", "Jax State"},        // the rule would give 15 characters
      {"San Jos\x82 State", "San Jose State"},    // code page 437 e acute
      {"Massachusetts", "Massachusetts"},         // fits
      {"Northwestern State", std::nullopt},       // 15 characters by the rule
      {"Stephen F. Austin State", std::nullopt},  // too long either way
      {"Southeast Missouri", std::nullopt},       // no rule for it
      {"Tarleton State", "Tarleton State"},       // fits as it is
      {"Youngstown State", "Youngstown St"},      // the rule
      {"Abilene Christian", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredTeamName(c.given), c.stored) << c.given;
}

// Imports and the sources name a team by its public name as well as by the name it is
// stored as; a name that is neither matches nothing.
TEST(ShortNames, APublicNameNamesTheTeamStoredShortened) {
  SeasonData data;
  data.teamName[1] = "UL Monroe";
  data.teamName[2] = "Mississippi St";
  data.otherName[1] = "Jax State";
  const TeamMatcher matcher(data);
  const TeamNames names(data);
  struct Case {
    const char* name;
    int matched;   // the team the matcher finds; 0 none
    int resolved;  // the team the sources' reference names (spelt exactly); 0 none
  } cases[] = {
      {"Louisiana Monroe", 1, 1},     {"UL Monroe", 1, 1},
      {"Mississippi State", 2, 2},    {"MISSISSIPPI ST", 2, 0},
      {"Jacksonville State", 81, 81}, {"Monroe", 0, 0},
      {"Mississippi", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matcher.Candidates(c.name),
              c.matched == 0 ? std::set<int>{} : std::set<int>{c.matched})
        << c.name;
    std::string problem;
    EXPECT_EQ(names.Resolve(c.name, problem).value_or(0), c.resolved) << c.name;
  }
}

}  // namespace
}  // namespace gs
