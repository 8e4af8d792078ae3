// Every colour scheme on a terminal without colours: the menu's plain items, its disabled
// item, its highlight and the open title on the bar each keep a look of their own.
#include <gtest/gtest.h>

#include "app/App.h"
#include "platform/CursesStyle.h"
#include "platform/HeadlessTerminal.h"
#include "support/Screen.h"
#include "support/SeasonFixture.h"

namespace gs {
namespace {

std::string LookName(const TermLook& look) {
  std::string name;
  auto add = [&name](bool on, const char* word) {
    if (!on) return;
    if (!name.empty()) name += ' ';
    name += word;
  };
  add(look.reverse, "reverse");
  add(look.bold, "bold");
  add(look.dim, "dim");
  add(look.underline, "underline");
  add(look.blink, "blink");
  return name.empty() ? "normal" : name;
}

// What the cells of a row look like without colours, column from..to: the look's name for
// each run of cells that look alike, "name x count".
std::string MonoDump(const Console& con, int row, int from, int to, bool terminalHasDim) {
  std::string dump, run;
  int count = 0;
  auto flush = [&] {
    if (count == 0) return;
    if (!dump.empty()) dump += ", ";
    dump += run + " x" + std::to_string(count);
  };
  for (int c = from; c <= to; ++c) {
    TermLook look = LookOf(static_cast<std::uint8_t>(con.ScreenAttr(row, c)), ColorDepth::Mono);
    if (!terminalHasDim) look = WithoutDim(look);
    const std::string name = LookName(look);
    if (name != run) {
      flush();
      run = name;
      count = 0;
    }
    ++count;
  }
  flush();
  return dump;
}

void WriteConfig(const std::filesystem::path& dir, int scheme) {
  // Scheme, vigorish 100, manual, 11 previous games, keep import files.
  std::string bytes(10, '\0');
  bytes[0] = static_cast<char>(scheme);
  bytes[2] = 100;
  bytes[6] = 11;
  test::WriteFile(dir / "CONFIG.DAT", bytes);
}

TEST(MonoSchemes, HighlightDisabledAndPlainItemsDifferInEveryScheme) {
  // The Settings pull-down, open on its first item, with "Screen Colors..." (row 9)
  // unavailable on a terminal without colours.
  struct Case {
    int scheme;
    const char* plain;  // item text, and the titles on the bar
    const char* disabled;
    const char* highlight;
    const char* openTitle;
  };
  const Case cases[] = {
      {1, "reverse", "reverse dim", "bold", "bold"},
      {2, "bold", "normal", "reverse", "dim"},
      {3, "reverse", "normal", "bold", "bold"},
      {4, "bold", "reverse dim", "reverse bold", "bold underline"},
      {5, "reverse dim", "normal", "bold", "bold"},
      {6, "reverse", "reverse dim", "bold", "bold"},
      {7, "reverse bold", "normal", "bold", "bold"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::WriteMinimalSeason(dir.path());
    WriteConfig(dir.path(), c.scheme);
    HeadlessTerminal term;
    term.SetColors(false);
    term.Alt('S').Idle(1);
    Console con(term);
    App app(con, dir.path());
    EXPECT_THROW(app.Run(""), ScriptEnded);
    ASSERT_EQ(app.season().settings.SchemeNumber, c.scheme);
    const std::string scheme = "scheme " + std::to_string(c.scheme);
    ASSERT_EQ(test::Row(con, 9, 35, 53), "│ Screen Colors... ") << scheme;

    const std::string plain = c.plain, disabled = c.disabled, highlight = c.highlight;
    EXPECT_EQ(MonoDump(con, 3, 37, 52, true), highlight + " x16") << scheme;
    EXPECT_EQ(MonoDump(con, 4, 37, 52, true), plain + " x16") << scheme;
    EXPECT_EQ(MonoDump(con, 9, 37, 52, true), disabled + " x16") << scheme;
    EXPECT_EQ(MonoDump(con, 1, 1, 34, true), plain + " x34") << scheme;
    EXPECT_EQ(MonoDump(con, 1, 35, 44, true), std::string(c.openTitle) + " x10") << scheme;

    // The same four looks differ on a terminal that cannot show dim text.
    const std::string looks[] = {MonoDump(con, 3, 40, 40, false), MonoDump(con, 4, 40, 40, false),
                                 MonoDump(con, 9, 40, 40, false), MonoDump(con, 1, 35, 35, false)};
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) EXPECT_NE(looks[a], looks[b]) << scheme << " " << a << b;
    EXPECT_NE(looks[3], MonoDump(con, 1, 1, 1, false)) << scheme << ": open title";
  }
}

}  // namespace
}  // namespace gs
