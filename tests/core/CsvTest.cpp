/*
 * Feeds CSV text to the parser, the writer and CsvSource, and compares the values and the exact
 * wording of each problem. Problems collect in a Diagnostics object that the caller passes in, so
 * most blocks make a fresh one to count only their own. CsvSource works in two stages: Load checks
 * the header and the number of fields in the rows, and the typed getters check a single value when
 * it is asked for, adding to the same Diagnostics.
 */
#include <gtest/gtest.h>

#include "core/Csv.h"
#include "support/Screen.h"

namespace gs {
namespace {

TEST(Csv, ParsesQuotedFieldsAndLineEndings) {
  Diagnostics d;
  std::optional<CsvTable> table = ParseCsv(
      "\xEF\xBB\xBF"
      "a,b,c\r\n1,\"x, y\",\"say \"\"hi\"\"\"\n\n2,\"two\nlines\",\n3,, z \n",
      "t.csv", d);
  ASSERT_TRUE(table) << d.problems().front().Text();
  EXPECT_EQ(table->header, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(table->rows.size(), 3u);
  EXPECT_EQ(table->rows[0].fields, (std::vector<std::string>{"1", "x, y", "say \"hi\""}));
  EXPECT_EQ(table->rows[0].line, 2);
  EXPECT_EQ(table->rows[1].fields, (std::vector<std::string>{"2", "two\nlines", ""}));
  EXPECT_EQ(table->rows[1].line, 4);
  EXPECT_EQ(table->rows[2].fields, (std::vector<std::string>{"3", "", " z "}));
  EXPECT_EQ(table->rows[2].line, 6);
}

TEST(Csv, SyntaxErrorsNameLineAndColumn) {
  struct Case {
    const char* text;
    std::string expected;
  };
  // The second number counts fields, not characters: in 1,x"y the quote is the fourth character,
  // but the place given is 2:2. With no header at all there is only a line.
  const Case cases[] = {
      {"a,b\n1,\"open\n", "t.csv:2:2: quoted field is not closed"},
      {"a,b\n1,x\"y\n", "t.csv:2:2: quote inside an unquoted field"},
      {"a,b\n\"q\"x,2\n", "t.csv:2:1: text after the closing quote of a field"},
      {"", "t.csv:1: no header line"},
  };
  for (const Case& c : cases) {
    Diagnostics d;
    EXPECT_FALSE(ParseCsv(c.text, "t.csv", d)) << c.text;
    ASSERT_EQ(d.problems().size(), 1u) << c.text;
    EXPECT_EQ(d.problems().front().Text(), c.expected);
  }
}

TEST(Csv, WritesFieldsThatReadBack) {
  const std::vector<std::string> fields = {"plain",  "a,b", "say \"x\"", " lead",
                                           "trail ", "",    "two\nlines"};
  Diagnostics d;
  // The first line serves as the header and needs seven names, as many as there are fields under
  // test.
  std::optional<CsvTable> table =
      ParseCsv(CsvLine({"1", "2", "3", "4", "5", "6", "7"}) + CsvLine(fields), "t.csv", d);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size(), 1u);
  EXPECT_EQ(table->rows[0].fields, fields);
  EXPECT_EQ(CsvField("plain"), "plain");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
}

TEST(CsvSource, ChecksTheHeaderAndReportsBadFieldsByColumn) {
  gs::test::TempDir dir;
  std::filesystem::path file = dir / "t.csv";
  auto write = [&](const std::string& text) { gs::test::WriteFile(file, text); };

  write("week,extra\n1,2\n");
  Diagnostics header;
  // The false makes "note" optional, so only "team" is reported missing. Both header problems come
  // from one Load.
  EXPECT_FALSE(CsvSource::Load(file, {{"week"}, {"team"}, {"note", false}}, header));
  ASSERT_EQ(header.problems().size(), 2u);
  EXPECT_EQ(header.problems()[0].Text(), "t.csv:1:2: unknown column \"extra\"");
  EXPECT_EQ(header.problems()[1].Text(), "t.csv:1: missing column \"team\"");

  write("team,week\nA,3\nB,x\nC,99\nD,\nE,1,2\n");
  Diagnostics shape;
  EXPECT_FALSE(CsvSource::Load(file, {{"week"}, {"team"}}, shape));
  ASSERT_EQ(shape.problems().size(), 1u);
  EXPECT_EQ(shape.problems()[0].Text(), "t.csv:6:3: 3 fields where the header has 2");

  write("team,week\nA,3\nB\n");
  Diagnostics shortRow;
  EXPECT_FALSE(CsvSource::Load(file, {{"week"}, {"team"}}, shortRow));
  ASSERT_EQ(shortRow.problems().size(), 1u);
  EXPECT_EQ(shortRow.problems()[0].Text(), "t.csv:3:2: 1 fields where the header has 2");

  write("team,week\nA,3\nB,x\nC,99\nD,\nÉcole €,4\n");
  Diagnostics fields;
  std::optional<CsvSource> csv =
      CsvSource::Load(file, {{"week"}, {"team"}, {"note", false}}, fields);
  ASSERT_TRUE(csv);
  const std::vector<CsvRow> rows(csv->rows().begin(), csv->rows().end());
  EXPECT_EQ(csv->Integer(rows[0], "week", 1, 15), 3);
  EXPECT_FALSE(csv->Integer(rows[1], "week", 1, 15));
  EXPECT_FALSE(csv->Integer(rows[2], "week", 1, 15));
  // The last argument is what a blank field gives, and it may lie outside 1..15. This call adds no
  // problem; the next one, without it, does.
  EXPECT_EQ(csv->Integer(rows[3], "week", 1, 15, 0), 0);  // blank allowed here
  EXPECT_FALSE(csv->Integer(rows[3], "week", 1, 15));
  EXPECT_EQ(csv->CodePageText(rows[0], "team", 14), "A");
  // The accented first letter has a code and the euro sign has none. It is character 7, counted in
  // characters: in UTF-8 bytes it would begin at 8.
  EXPECT_FALSE(csv->CodePageText(rows[4], "team", 14));
  EXPECT_EQ(csv->Text(rows[0], "note"), "");
  const std::vector<std::string> expected = {
      "t.csv:3:2: week: \"x\" is not a whole number",
      "t.csv:4:2: week: 99 is not in 1..15",
      "t.csv:5:2: week: empty, a whole number is needed",
      "t.csv:6:1: team: character 7: character has no code page 437 code",
  };
  ASSERT_EQ(fields.problems().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(fields.problems()[i].Text(), expected[i]);
}

TEST(Csv, ColumnNamesInSnakeCase) {
  // A capital after a small letter or a digit starts a new word, as in week2Points, but a digit
  // does not. Outer blanks go; an inner blank or hyphen becomes one underscore.
  const std::pair<const char*, const char*> cases[] = {
      {"home_team", "home_team"},      {"homeTeam", "home_team"},
      {"HomeTeam", "home_team"},       {" netPassingYards ", "net_passing_yards"},
      {"over_under", "over_under"},    {"overUnder", "over_under"},
      {"Home Team", "home_team"},      {"spread-line", "spread_line"},
      {"game_id", "game_id"},          {"gameId", "game_id"},
      {"week2Points", "week2_points"}, {"", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(NormalColumnName(name), expected) << name;
}

}  // namespace
}  // namespace gs
