#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/HeadlessTerminal.h"
#include "support/ChildCheck.h"
#include "support/RecordingHotKeys.h"
#include "support/Screen.h"
#include "support/ScreenCompare.h"
#include "tools/HelpIndex.h"
#include "tools/HelpViewer.h"

namespace gs {
namespace {

using test::Attrs;
using test::ChangedCells;
using test::FillPattern;
using test::RecordingHotKeys;
using test::Repeat;
using test::Row;
using test::Rows;
using test::ScreenCells;
using test::TempDir;
using test::WriteFile;

const std::string kPgUp = ExtendedKey(Key::PgUp);
const std::string kPgDn = ExtendedKey(Key::PgDn);
const std::string kUp = ExtendedKey(Key::Up);
const std::string kDown = ExtendedKey(Key::Down);
const std::string kHome = ExtendedKey(Key::Home);
const std::string kEnd = ExtendedKey(Key::End);
constexpr int kArrow = 25;

// "line 1" .. "line n": the lines of a topic, its two hidden lines included.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int k = 1; k <= n; ++k) lines.push_back("line " + std::to_string(k));
  return lines;
}

// GSG.TXT and GSG.IDX as the program ships them: CR LF lines, and 6-byte index records of
// a 32-bit offset and a 16-bit topic number, little-endian.
class HelpFiles {
 public:
  // The topic's lines followed by the "|" line that ends it.
  void AddTopic(int topic, const std::vector<std::string>& lines) {
    AddRecord(static_cast<std::int32_t>(text_.size()), topic);
    for (const std::string& line : lines) text_ += line + "\r\n";
    text_ += "|\r\n";
  }
  void AddRecord(std::int32_t offset, int topic) {
    for (int b = 0; b < 4; ++b) index_ += static_cast<char>((offset >> (8 * b)) & 0xFF);
    index_ += static_cast<char>(topic & 0xFF);
    index_ += static_cast<char>((topic >> 8) & 0xFF);
  }
  void AddText(const std::string& bytes) { text_ += bytes; }
  std::int32_t size() const { return static_cast<std::int32_t>(text_.size()); }

  void Write(const TempDir& dir, bool withText = true) const {
    WriteFile(dir / "GSG.IDX", index_);
    if (withText) WriteFile(dir / "GSG.TXT", text_);
  }

 private:
  std::string text_;
  std::string index_;
};

// One run of the viewer on a fresh console over the fixture directory.
struct Viewer {
  HeadlessTerminal term;
  Console con{term};
  Files files;
  ColorScheme scheme;  // FrameAttr 49
  RecordingHotKeys hot;
  HelpIndex index;

  explicit Viewer(const TempDir& dir) : files(dir.path()) {
    con.SetHotKeys(&hot);
    index = LoadHelpIndex(files);
  }
  void Show(int topic) { ShowHelp(con, files, scheme, index, topic); }
  // Types the keys and leaves the viewer open, waiting for the next key.
  void ShowAfter(int topic, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) term.Press(key);
    EXPECT_THROW(Show(topic), ScriptEnded);
  }
  // The 12 text rows, columns 6 to 73 (column 74 holds the down arrow).
  std::vector<std::string> TextArea() const { return Rows(con, 9, 6, 20, 73); }
  bool Arrow() const { return con.ScreenChar(20, 74) == kArrow; }
};

std::string Padded(const std::string& text) { return text + std::string(68 - text.size(), ' '); }

// The rows that show lines first .. first + 11 of a numbered topic of `last` lines.
std::vector<std::string> NumberedPage(int first, int last) {
  std::vector<std::string> rows;
  for (int n = first; n < first + 12; ++n)
    rows.push_back(Padded(n <= last ? "line " + std::to_string(n) : ""));
  return rows;
}

std::vector<std::string> EmptyPage() { return std::vector<std::string>(12, Padded("")); }

struct HelpViewerTest : ::testing::Test {
  TempDir dir;
  HelpFiles files;
};

// ---------------------------------------------------------------- window and first page

TEST_F(HelpViewerTest, OpensTheBoxAndShowsLines3To14) {
  files.AddTopic(20, Numbered(20));
  files.Write(dir);
  Viewer v(dir);
  v.con.Locate(2, 2);
  v.ShowAfter(20, {});

  EXPECT_EQ(Row(v.con, 8, 4, 75), "╔" + Repeat("═", 70) + "╗");
  for (int r = 9; r <= 20; ++r) {
    EXPECT_EQ(Row(v.con, r, 4, 5), "║ ") << r;
    EXPECT_EQ(Row(v.con, r, 75, 75), "║") << r;
  }
  EXPECT_EQ(Row(v.con, 21, 4, 75), "╚" + Repeat("═", 70) + "╝");
  for (int r = 8; r <= 21; ++r) EXPECT_EQ(Attrs(v.con, r, 4, 75), std::vector<int>(72, 49)) << r;
  for (int r = 9; r <= 21; ++r)
    EXPECT_EQ(Attrs(v.con, r, 76, 77), std::vector<int>(2, ShadowAttr)) << r;
  EXPECT_EQ(Attrs(v.con, 22, 6, 77), std::vector<int>(72, ShadowAttr));

  // The title line and the line after it are never shown.
  EXPECT_EQ(v.TextArea(), NumberedPage(3, 20));
  EXPECT_TRUE(v.Arrow());
  EXPECT_EQ(v.con.ScreenAttr(20, 74), 49);
}

// ---------------------------------------------------------------- paging

struct PagingCase {
  int lines;  // lines of the topic before its "|" line (m = lines + 1)
  std::vector<std::string> keys;
  int firstShown;
  bool arrow;
};

std::ostream& operator<<(std::ostream& out, const PagingCase& c) {
  out << c.lines << " lines, keys";
  for (const std::string& key : c.keys)
    out << " " << static_cast<int>(static_cast<unsigned char>(key[1]));
  return out;
}

struct HelpPagingTest : HelpViewerTest, ::testing::WithParamInterface<PagingCase> {};

TEST_P(HelpPagingTest, ShowsThePageTheKeysLeadTo) {
  const PagingCase& c = GetParam();
  files.AddTopic(40, Numbered(c.lines));
  files.Write(dir);
  Viewer v(dir);
  v.ShowAfter(40, c.keys);
  EXPECT_EQ(v.TextArea(), NumberedPage(c.firstShown, c.lines));
  EXPECT_EQ(v.Arrow(), c.arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPagingTest,
    ::testing::Values(
        // m = 15: one page and no arrow; the paging keys change nothing.
        PagingCase{14, {}, 3, false}, PagingCase{14, {kPgDn}, 3, false},
        PagingCase{14, {kDown}, 3, false}, PagingCase{14, {kEnd}, 3, false},
        PagingCase{14, {kPgUp}, 3, false},
        // m = 16: line 15 is never shown.
        PagingCase{15, {}, 3, false}, PagingCase{15, {kPgDn}, 3, false},
        PagingCase{15, {kEnd}, 3, false},
        // m = 17: the smallest topic with a second page.
        PagingCase{16, {}, 3, true}, PagingCase{16, {kPgDn}, 15, false},
        // m = 21: two pages.
        PagingCase{20, {}, 3, true}, PagingCase{20, {kPgDn}, 15, false},
        PagingCase{20, {kDown}, 15, false}, PagingCase{20, {kPgDn, kPgDn}, 15, false},
        PagingCase{20, {kPgDn, kPgUp}, 3, true}, PagingCase{20, {kPgDn, kUp}, 3, true},
        PagingCase{20, {kEnd}, 15, false}, PagingCase{20, {kEnd, kHome}, 3, true},
        PagingCase{20, {kUp}, 3, true}, PagingCase{20, {kPgUp}, 3, true},
        // m = 31: three pages; End goes to the third.
        PagingCase{30, {kPgDn}, 15, true}, PagingCase{30, {kPgDn, kPgDn}, 27, false},
        PagingCase{30, {kEnd}, 27, false}, PagingCase{30, {kEnd, kPgUp}, 15, true}));

TEST_F(HelpViewerTest, TopicAtTheEndOfTheFileReads85EmptyLines) {
  files.AddTopic(10, Numbered(5));
  files.AddRecord(files.size(), 99);         // starts where the file ends
  files.AddRecord(files.size() + 1000, 98);  // beyond the end
  files.Write(dir);
  for (int topic : {99, 98}) {
    SCOPED_TRACE(topic);
    Viewer v(dir);
    const HelpTopicText text = ReadHelpTopic(v.files, v.index, topic);
    EXPECT_EQ(text.m, 86);
    for (const std::string& line : text.lines) EXPECT_EQ(line, "");
  }

  struct Case {
    std::vector<std::string> keys;
    bool arrow;  // shown while k + 16 < 86, that is up to k = 60
  };
  const std::vector<Case> cases = {
      {{}, true},
      {std::vector<std::string>(5, kPgDn), true},                        // k = 60
      {std::vector<std::string>(6, kPgDn), false},                       // k = 72
      {std::vector<std::string>(7, kPgDn), false},                       // still 72
      {{kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgUp}, true},  // back to 60
      {{kEnd}, false},                                                   // 72
      {{kEnd, kPgUp}, true},                                             // 60
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys.size()) + " keys");
    Viewer v(dir);
    v.ShowAfter(99, c.keys);
    EXPECT_EQ(v.TextArea(), EmptyPage());
    EXPECT_EQ(v.Arrow(), c.arrow);
  }
}

TEST_F(HelpViewerTest, TopicWithoutAnEndLineWithin85LinesEndsThere) {
  files.AddTopic(50, Numbered(90));
  files.Write(dir);
  Viewer v(dir);
  const HelpTopicText text = ReadHelpTopic(v.files, v.index, 50);
  EXPECT_EQ(text.m, 86);
  EXPECT_EQ(text.lines[85], "line 85");
  EXPECT_EQ(text.lines[86], "");

  v.ShowAfter(50, {kEnd});
  EXPECT_EQ(v.TextArea(), NumberedPage(75, 85));
  EXPECT_FALSE(v.Arrow());
}

// ---------------------------------------------------------------- the text read

TEST_F(HelpViewerTest, ALineLongerThan512BytesIsShownAsTwoLines) {
  const std::string longLine = std::string(512, 'a') + std::string(88, 'b');
  files.AddTopic(60, {"title", "", longLine, "after"});
  files.Write(dir);
  Viewer v(dir);
  const HelpTopicText text = ReadHelpTopic(v.files, v.index, 60);
  EXPECT_EQ(text.lines[3], std::string(512, 'a'));
  EXPECT_EQ(text.lines[4], std::string(88, 'b'));
  EXPECT_EQ(text.lines[5], "after");
  EXPECT_EQ(text.m, 6);

  v.ShowAfter(60, {});
  // Row 10 starts the second piece, row 11 the line after it (each written over what the
  // longer lines above spilled).
  EXPECT_EQ(Row(v.con, 10, 6, 80), std::string(75, 'b'));
  EXPECT_EQ(Row(v.con, 11, 6, 10), "after");
}

TEST_F(HelpViewerTest, ALongLineOnTheLastRowsStaysInsideTheCoveredRows) {
  // Line 14 is written on row 20; 300 characters would run on past row 22, the last row
  // the box saved, and would be left on the screen after the viewer closed.
  std::vector<std::string> lines = Numbered(13);
  lines.push_back(std::string(300, 'w'));
  files.AddTopic(20, lines);
  files.Write(dir);
  Viewer v(dir);
  FillPattern(v.con);
  const ScreenCells before = v.con.cells();
  v.ShowAfter(20, {});
  EXPECT_EQ(Row(v.con, 20, 6, 80), std::string(75, 'w'));
  EXPECT_EQ(Row(v.con, 22, 1, 80), std::string(80, 'w'));
  for (const std::string& cell : ChangedCells(before, v.con))
    EXPECT_LE(std::stoi(cell), 22) << cell;  // "row,column": nothing below row 22

  Viewer closing(dir);
  FillPattern(closing.con);
  closing.term.Type("x");
  closing.Show(20);
  EXPECT_TRUE(ChangedCells(before, closing.con).empty());
}

TEST_F(HelpViewerTest, ReadsTheTopicAtItsOffsetAndStopsAtTheBarLine) {
  files.AddTopic(10, {"first", "", "one"});
  files.AddTopic(20, {"second", "", "two", "three"});
  files.AddText("not a topic\r\n");
  files.Write(dir);
  Viewer v(dir);
  const HelpTopicText text = ReadHelpTopic(v.files, v.index, 20);
  EXPECT_FALSE(text.fileMissing);
  EXPECT_EQ(text.m, 5);
  EXPECT_EQ(text.lines[1], "second");
  EXPECT_EQ(text.lines[3], "two");
  EXPECT_EQ(text.lines[4], "three");
  EXPECT_EQ(text.lines[5], "");
  EXPECT_EQ(v.files.OpenCount(), 0);  // the file is closed again
}

TEST_F(HelpViewerTest, MissingHelpTextShowsOneLineOnRow10) {
  files.AddTopic(10, Numbered(30));
  files.Write(dir, /*withText=*/false);
  Viewer v(dir);
  v.ShowAfter(10, {kPgDn, kEnd, kDown});  // one page only: the paging keys do nothing
  std::vector<std::string> expected = EmptyPage();
  expected[1] = Padded(" Help File < GSG.TXT > Is Not Found !");
  EXPECT_EQ(v.TextArea(), expected);
  EXPECT_FALSE(v.Arrow());

  Viewer closing(dir);
  FillPattern(closing.con);
  const ScreenCells before = closing.con.cells();
  closing.term.Type("x");
  closing.Show(10);
  EXPECT_TRUE(ChangedCells(before, closing.con).empty());
}

TEST_F(HelpViewerTest, TopicWithoutARecordShowsANoticeInTheSameWindow) {
  files.AddTopic(10, Numbered(20));
  files.Write(dir);
  Viewer v(dir);
  v.ShowAfter(77, {kPgDn});
  std::vector<std::string> expected = EmptyPage();
  expected[1] = Padded(" No help is available for this item (topic 77).");
  EXPECT_EQ(v.TextArea(), expected);
  EXPECT_FALSE(v.Arrow());
  EXPECT_EQ(Row(v.con, 8, 4, 5), "╔═");
}

TEST_F(HelpViewerTest, TheFirstRecordOfARepeatedTopicWins) {
  files.AddTopic(30, {"a", "", "the first one"});
  files.AddTopic(30, {"b", "", "the second one"});
  files.Write(dir);
  Viewer v(dir);
  v.ShowAfter(30, {});
  EXPECT_EQ(Row(v.con, 9, 6, 18), "the first one");
}

// ---------------------------------------------------------------- leaving

TEST_F(HelpViewerTest, AnyOtherKeyClosesTheViewerAndRestoresScreenAndCursor) {
  files.AddTopic(20, Numbered(40));
  files.Write(dir);
  const std::vector<std::string> leavingKeys = {ExtendedKey(Key::F1),
                                                ExtendedKey(Key::F10),
                                                ExtendedKey(60),
                                                ExtendedKey(Key::Left),
                                                ExtendedKey(Key::Right),
                                                ExtendedKey(Key::Ins),
                                                ExtendedKey(Key::Del),
                                                "x",
                                                "\r",
                                                "\x1b",
                                                " "};
  for (const std::string& key : leavingKeys) {
    SCOPED_TRACE(testing::PrintToString(key));
    Viewer v(dir);
    FillPattern(v.con);
    const ScreenCells before = v.con.cells();
    v.con.Locate(3, 70, 1);
    v.term.Press(kPgDn).Press(kEnd).Press(kHome).Press(key);
    v.Show(20);
    EXPECT_TRUE(v.term.ScriptEmpty());  // it left on that key
    EXPECT_TRUE(ChangedCells(before, v.con).empty());
    EXPECT_EQ(v.con.CursorRow(), 3);
    EXPECT_EQ(v.con.CursorColumn(), 70);
    EXPECT_TRUE(v.con.CursorVisible());
    EXPECT_FALSE(v.con.BoxOpen());
    // F1 and F10 inside the viewer are not hot keys.
    EXPECT_EQ(v.hot.helpCalls, 0);
    EXPECT_EQ(v.hot.exitCalls, 0);
  }
}

// ---------------------------------------------------------------- the index

TEST_F(HelpViewerTest, LoadHelpIndexReadsLittleEndianRecordsAndDropsAPartialOne) {
  files.AddRecord(0x01020304, 260);
  files.AddRecord(-5, -2);
  files.Write(dir, /*withText=*/false);
  WriteFile(dir / "GSG.IDX", test::ReadFile(dir / "GSG.IDX") + "\x07\x08\x09");
  Viewer v(dir);
  ASSERT_EQ(v.index.size(), 2u);
  EXPECT_EQ(v.index[0].offset, 0x01020304);
  EXPECT_EQ(v.index[0].topic, 260);
  EXPECT_EQ(v.index[1].offset, -5);
  EXPECT_EQ(v.index[1].topic, -2);
  EXPECT_EQ(v.files.OpenCount(), 0);
}

TEST_F(HelpViewerTest, LoadHelpIndexWithoutAFileIsEmpty) {
  Viewer v(dir);
  EXPECT_TRUE(v.index.empty());
}

// A help index of 2 GB is read only as far as one record for every topic number.
TEST_F(HelpViewerTest, LoadHelpIndexOfAHugeFileReadsOnlyTheRecordsATopicCanHave) {
  if (!test::kCanCapAddressSpace) GTEST_SKIP() << "the address sanitizer needs more room";
  files.AddRecord(0, 10);
  files.Write(dir, /*withText=*/false);
  test::WriteHugeFile(dir / "GSG.IDX", test::ReadFile(dir / "GSG.IDX"), std::uintmax_t{2} << 30);
  EXPECT_TRUE(test::RunsInLittleMemory([&] {
    Viewer v(dir);
    return v.index.size() == 65536u && v.index[0].topic == 10;
  }));
}

// The help files are only read: read-only ones serve as well as any.
TEST_F(HelpViewerTest, ReadOnlyHelpFilesAreShown) {
  files.AddTopic(20, Numbered(5));
  files.Write(dir);
  test::OpenToEveryone(dir.path());
  ::chmod((dir / "GSG.TXT").c_str(), 0444);
  ::chmod((dir / "GSG.IDX").c_str(), 0444);
  EXPECT_TRUE(test::RunsUnprivileged([&] {
    Viewer v(dir);
    const HelpTopicText text = ReadHelpTopic(v.files, v.index, 20);
    return v.index.size() == 1u && !text.fileMissing && text.lines[3] == "line 3" && text.m == 6;
  }));
}

}  // namespace
}  // namespace gs
