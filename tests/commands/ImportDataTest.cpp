/*
 * Writes an IMPORT.CSV into a season folder, runs the import on it and checks three things: the
 * outcome and report lines, the games stored, and whether the other files in the folder kept their
 * bytes. The later tests drive the same import through its window, reading the text back from the
 * console cells. A scripted run that returns false ran out of keys with the window still open,
 * which is when its rows can be inspected; a run that returns true has closed the window.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "commands/CommandFixture.h"
#include "commands/Commands.h"
#include "commands/ImportData.h"
#include "support/ScreenCompare.h"

namespace gs {
namespace {

using namespace gs::test;

// Week 1: Team 02 at Team 01, both tracked, so both copies are entered; Other 1 at Team 03.
TeamGamesMap Season() {
  // The spread is in tenths of a point, so -70 is 7 points. The same record is filed under teams 1
  // and 2, and an import has to fill in both copies.
  const GameRecord week1 = MakeGame(1, 2, 1, -70);
  return {{1, {week1}}, {2, {week1}}, {3, {MakeGame(1, 81, 3)}}};
}

const char* const kHeader =
    "season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers\n";
// A game takes two rows, one per school, each carrying only that school's own figures.
const std::string kCleanFile = std::string(kHeader) +
                               "1996,1,Team 01,home,24,180,150,1\n"
                               "1996,1,Team 02,away,17,120,200,2\n";
// Team 01's row names a team the season does not know, on line 3, column 3, which leaves
// the game of line 2 without Team 01's figures.
const std::string kRefusedFile = std::string(kHeader) +
                                 "1996,1,Team 02,away,17,120,200,2\n"
                                 "1996,1,Nowhere U,home,24,180,150,1\n";

// The closing empty line separates the summary from the sentence on what became of the file, which
// each clean case appends.
const std::vector<std::string> kCleanLines = {
    "Imported from IMPORT.CSV:",
    "entered week 1 Team 02 17 at Team 01 24",
    "1 games entered, 0 already entered, 0 bets graded, 0 picks scored",
    "",
};

class ImportDataTest : public CommandTest {
 protected:
  void SetUp() override { Load(Season()); }
  void WriteImport(const std::string& text) { WriteFile(dir / "IMPORT.CSV", text); }
  bool ImportFileThere() const { return std::filesystem::exists(dir / "IMPORT.CSV"); }
  // The folder's files but IMPORT.CSV, with their bytes.
  std::map<std::string, std::string> SeasonFiles() const {
    // A map sorts by name, so two snapshots compare equal whatever order the directory is iterated
    // in. An added file, a missing one or a single changed byte makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename() != "IMPORT.CSV")
        files[e.path().filename().string()] = ReadFile(e.path());
    return files;
  }
};

// Every outcome with Delete Import File off and on: the file goes only after a clean import.
TEST_F(ImportDataTest, EachOutcomeWithDeleteImportFileOffAndOn) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // IMPORT.CSV, none when not there
    bool deleteFile;
    ImportDataResult::Outcome outcome;
    std::vector<std::string> lines;
    bool fileLeft, entered;
  };
  std::vector<std::string> cleanKept = kCleanLines, cleanDeleted = kCleanLines;
  cleanKept.push_back("IMPORT.CSV is kept (Delete Import File is off).");
  cleanDeleted.push_back("IMPORT.CSV has been deleted.");
  const std::vector<std::string> refused = {
      "Refused:",
      "IMPORT.CSV:3:3: school: unknown team \"Nowhere U\"; add it to aliases.csv",
      "IMPORT.CSV:2: no statistics of Team 01 for this game: a game is entered with all its "
      "figures or not at all",
      "",
      "nothing was imported: 2 problems; IMPORT.CSV is kept.",
  };
  const Case cases[] = {
      {"clean, delete off", kCleanFile, false, ImportDataResult::Outcome::Imported, cleanKept, true,
       true},
      {"clean, delete on", kCleanFile, true, ImportDataResult::Outcome::Imported, cleanDeleted,
       false, true},
      {"refused, delete off", kRefusedFile, false, ImportDataResult::Outcome::Refused, refused,
       true, false},
      {"refused, delete on", kRefusedFile, true, ImportDataResult::Outcome::Refused, refused, true,
       false},
      {"no file, delete on",
       std::nullopt,
       true,
       ImportDataResult::Outcome::NoFile,
       {},
       false,
       false},
  };
  for (const Case& c : cases) {
    // The season is loaded afresh for each case, since an earlier clean case has already entered
    // the game and the next one must again count 1 game entered.
    Load(Season());
    // The refused case just before the last leaves its file behind, which would spoil the case
    // that needs none. Removing a file that is not there is no error.
    std::filesystem::remove(dir / "IMPORT.CSV");
    if (c.file) WriteImport(*c.file);
    const auto before = SeasonFiles();
    const ImportDataResult result = ImportDataFile(dir.path(), c.deleteFile);
    EXPECT_EQ(result.outcome, c.outcome) << c.what;
    // The lines for a missing file contain the folder's path, so they are checked in a test of
    // their own.
    if (c.outcome != ImportDataResult::Outcome::NoFile) {
      EXPECT_EQ(result.lines, c.lines) << c.what;
    }
    EXPECT_EQ(ImportFileThere(), c.fileLeft) << c.what;
    // A file that was never there is also not left, yet it must not be reported as deleted; hence
    // the test of c.file.
    EXPECT_EQ(result.fileDeleted, c.file && !c.fileLeft) << c.what;
    if (c.entered) {
      for (int team : {1, 2}) {
        const GameRecord g = StoredGame(slots.at(team));
        // The parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(HomeBlock(g), (StatBlock{24, 180, 150, 1})) << c.what << " team " << team;
        EXPECT_EQ(VisitorBlock(g), (StatBlock{17, 120, 200, 2})) << c.what << " team " << team;
      }
    } else {
      EXPECT_EQ(SeasonFiles(), before) << c.what << ": nothing may be written";
    }
  }
}

TEST_F(ImportDataTest, WithoutTheFileItSaysSoAndWhereToPutIt) {
  const ImportDataResult result = ImportDataFile(dir.path(), false);
  ASSERT_EQ(result.lines.size(), 6u);
  EXPECT_EQ(result.lines[0], "There is no IMPORT.CSV in the season folder");
  EXPECT_EQ(result.lines[1], std::filesystem::absolute(dir.path()).lexically_normal().string());
  EXPECT_EQ(result.lines[3], "Put the results to import there as a CSV file named IMPORT.CSV,");
  EXPECT_EQ(result.lines[4], "or the public data exports as CSV files in a folder IMPORT there,");
  EXPECT_EQ(result.lines[5], "and choose Import Data again; F1 tells the columns it takes.");
}

// A game entered before with other figures is refused like any faulty row.
TEST_F(ImportDataTest, AResultThatContradictsAnEnteredOneIsRefused) {
  // The stored score is 10 to 3, while the clean file says 17 to 24 for the same game.
  GameRecord entered = WithScore(MakeGame(1, 2, 1, -70), 10, 3, 90);
  Load({{1, {entered}}, {2, {entered}}, {3, {MakeGame(1, 81, 3)}}});
  WriteImport(kCleanFile);
  const auto before = SeasonFiles();
  // Deletion is switched on, so the file surviving below shows that the refusal kept it.
  const ImportDataResult result = ImportDataFile(dir.path(), true);
  EXPECT_EQ(result.outcome, ImportDataResult::Outcome::Refused);
  ASSERT_GE(result.lines.size(), 2u);
  EXPECT_NE(result.lines[1].find("Team 02 17 at Team 01 24, but Team 01's copy was entered as "
                                 "Team 02 10 at Team 01 3"),
            std::string::npos)
      << result.lines[1];
  EXPECT_EQ(SeasonFiles(), before);
  EXPECT_TRUE(ImportFileThere());
}

// A file bad on every one of its 10^6 rows is refused as cheaply as a small one: the
// window lists the first problems and says how many more there were, and the import
// stays within a bound of memory (measured in a child, whose peak is its own).
TEST_F(ImportDataTest, AMillionBadRowsAreRefusedWithinBounds) {
  constexpr int kBadRows = 1000000;
  {
    // The block closes the stream, so all rows are flushed to disk before the import reads them.
    std::ofstream out(dir / "IMPORT.CSV", std::ios::binary);
    out << kHeader;
    for (int r = 0; r < kBadRows; ++r) out << "1996,1,Nowhere U,home,24,180,150,1\n";
  }
  const auto before = SeasonFiles();
  const ImportDataResult result = ImportDataFile(dir.path(), true);
  EXPECT_EQ(result.outcome, ImportDataResult::Outcome::Refused);
  ASSERT_LE(result.lines.size(), kKeptProblems + 5);
  EXPECT_EQ(result.lines[1],
            "IMPORT.CSV:2:3: school: unknown team \"Nowhere U\"; add it to aliases.csv");
  // The report ends with the count of omitted problems, an empty line and the closing sentence, so
  // the count is third from the end. Each bad row counts as exactly one problem.
  EXPECT_EQ(result.lines.end()[-3],
            OmittedProblemsText(kBadRows - static_cast<int>(kKeptProblems)));
  EXPECT_EQ(result.lines.back(), NothingImportedText(kBadRows) + "; IMPORT.CSV is kept.");
  EXPECT_EQ(SeasonFiles(), before);
  EXPECT_TRUE(ImportFileThere());
#ifndef __SANITIZE_ADDRESS__  // the sanitizers' own memory would be measured too
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The import can be repeated because the refusal above left both the file and the season as
    // they were.
    const ImportDataResult again = ImportDataFile(dir.path(), true);
    // _exit ends the child without running destructors or exit handlers, so it neither cleans up
    // objects the parent still uses nor carries on with the tests.
    _exit(again.outcome == ImportDataResult::Outcome::Refused ? 0 : 1);
  }
  int status = 0;
  rusage usage{};
  // wait4 rather than waitpid, as it also returns the resource usage of this one child.
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  EXPECT_EQ(status, 0);
  // Linux gives ru_maxrss in kilobytes, so the bound is 100 MiB, for an input of 35 bytes times a
  // million rows.
  EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "peak kilobytes of the import";
#endif
}

// A quoted field is cut to a readable length, with its size.
TEST_F(ImportDataTest, ALongFieldIsQuotedCutShort) {
  WriteImport(std::string(kHeader) + "1996,1," + std::string(5 * 1024 * 1024, 'x') +
              ",home,24,180,150,1\n");
  const ImportDataResult result = ImportDataFile(dir.path(), true);
  ASSERT_GE(result.lines.size(), 2u);
  // The first 40 characters are quoted, and 5 * 1024 * 1024 gives the 5242880 bytes.
  EXPECT_EQ(result.lines[1], "IMPORT.CSV:2:3: school: unknown team \"" + std::string(40, 'x') +
                                 "...\" (5242880 bytes); add it to aliases.csv");
}

TEST(ImportDataWrapLines, CutsAtABlankIndentsTheRestAndKeepsEmptyLines) {
  // With width 9, "one two" fits but adding " three" would make 13, so the line breaks there. The
  // two-blank indent counts towards the width, and a word without a blank is cut hard after 9
  // characters.
  EXPECT_EQ(WrapLines({"one two three four", "", "abcdefghij"}, 9),
            (std::vector<std::string>{"one two", "  three", "  four", "", "abcdefghi", "  j"}));
  EXPECT_EQ(WrapLines({"caf\xC3\xA9"}, 9), (std::vector<std::string>{"caf\x82"}))
      << "UTF-8 is shown in code page 437";
}

TEST_F(ImportDataTest, TheWindowListsTheImportAndEscRestoresTheScreen) {
  WriteImport(kCleanFile);
  season.settings.DeleteImportFile = 1;
  con.ClearScreen();
  const auto before = Rows(con, 1, 1, kRows, kColumns);
  EXPECT_FALSE(Run([&] { ImportDataCommand(screen, season); }));
  // Columns 5 to 74 are 70 wide, so each text is padded with blanks to 70.
  EXPECT_EQ(
      Rows(con, 6, 5, 11, 74),
      (std::vector<std::string>{
          "Imported from IMPORT.CSV:" + std::string(45, ' '),
          "entered week 1 Team 02 17 at Team 01 24" + std::string(31, ' '),
          "1 games entered, 0 already entered, 0 bets graded, 0 picks scored" + std::string(5, ' '),
          std::string(70, ' '),
          "IMPORT.CSV has been deleted." + std::string(42, ' '),
          std::string(70, ' '),
      }));
  EXPECT_FALSE(ImportFileThere());
  // Chosen again, the file is gone: the window says so, and Esc closes it.
  con.ClearScreen();
  term.Press("\x1b");
  ASSERT_TRUE(Run([&] { ImportDataCommand(screen, season); }));
  EXPECT_EQ(screen.HelpTopic, 150);
  EXPECT_EQ(Rows(con, 1, 1, kRows, kColumns), before);
  EXPECT_EQ(StoredGame(slots.at(1)).homePoints, 24);
}

TEST_F(ImportDataTest, TheWindowShowsTheLinesAndScrolls) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 20; ++k) lines.push_back("line " + std::to_string(k));
  con.ClearScreen();
  term.Extended(Key::PgDn);
  EXPECT_FALSE(Run([&] { ShowImportReport(screen, lines); }));
  const std::string blank(70, ' ');
  // The frame characters take several bytes in UTF-8, so they cannot be repeated with the string
  // constructor that takes a single char. 72 of them and two corners fill columns 3 to 76.
  EXPECT_EQ(Row(con, 3, 3, 76), "╔" + Repeat("═", 72) + "╗");
  EXPECT_EQ(Row(con, 4, 5, 74), std::string(29, ' ') + "Import Data" + std::string(30, ' '));
  // Thirteen rows of lines: PgDn from the top goes to the last page.
  EXPECT_EQ(Row(con, 6, 5, 74), "line 8" + std::string(64, ' '));
  EXPECT_EQ(Row(con, 18, 5, 74), "line 20" + std::string(63, ' '));
  EXPECT_EQ(Row(con, 19, 5, 74), blank);
  EXPECT_EQ(Row(con, 20, 5, 74), "Esc=Close" + std::string(40, ' ') + "PgUp PgDn ↑↓ = Scroll");
  con.ClearScreen();
  term.Extended(Key::PgDn).Extended(Key::Up);
  EXPECT_FALSE(Run([&] { ShowImportReport(screen, lines); }));
  EXPECT_EQ(Row(con, 6, 5, 74), "line 7" + std::string(64, ' '));
  EXPECT_EQ(Row(con, 18, 5, 74), "line 19" + std::string(63, ' '));
  con.ClearScreen();
  const auto before = Rows(con, 1, 1, kRows, kColumns);
  term.Extended(Key::End).Press("\r");
  ASSERT_TRUE(Run([&] { ShowImportReport(screen, lines); })) << "Enter closes the window";
  EXPECT_EQ(Rows(con, 1, 1, kRows, kColumns), before);
}

}  // namespace
}  // namespace gs
